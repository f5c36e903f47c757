/*
 * Turns the JSON sound catalogue into lookups of sounds and playlists by name, and checks that
 * what refers to them can be played. Load reads the text and Parse validates it strictly, giving
 * up at the first problem, so callers get a complete catalogue or none. The two check functions go
 * further and open the sound files through OggFile, reporting problems as text instead of stopping
 * the program.
 */
#include "engine/audio/sound_catalog.h"

#include "engine/audio/internal/ogg_file.h"
#include "engine/base/json.h"
#include "engine/storage/files.h"

namespace engine {
namespace fs = std::filesystem;

fs::path SoundCatalog::FileIn(const fs::path& contentDir) { return contentDir / "sounds" / "sounds.json"; }

std::optional<SoundCatalog> SoundCatalog::Load(const fs::path& contentDir, std::string* error) {
  fs::path file = FileIn(contentDir);
  std::string problem;
  std::optional<std::string> text = ReadTextFile(file, &problem);
  if (!text) {
    // The reader's message is passed on as it is; only the problems found by Parse get the file
    // name put in front.
    if (error) *error = problem;
    return std::nullopt;
  }
  return Parse(*text, file.string(), error);
}

// Fills a local catalogue and returns it only at the end, so a failure never yields a half-filled
// one. Both sections are optional: "{}" gives an empty catalogue.
std::optional<SoundCatalog> SoundCatalog::Parse(std::string_view text, std::string_view fileName, std::string* error) {
  auto fail = [&](const std::string& problem) -> std::optional<SoundCatalog> {
    if (error) *error = std::string(fileName) + ": " + problem;
    return std::nullopt;
  };
  std::string parseError;
  std::optional<Json> document = Json::Parse(text, &parseError);
  if (!document) return fail(parseError);
  if (!document->IsObject()) return fail("expected {\"sounds\": {...}, \"playlists\": {...}}");
  for (const auto& [key, value] : document->members()) {
    // A misspelt section such as "sound" is refused here; if it were ignored, all its sounds would
    // seem to be missing.
    if (key != "sounds" && key != "playlists") return fail("unknown entry \"" + key + "\"");
  }

  SoundCatalog catalog;
  if (const Json* sounds = document->Find("sounds")) {
    if (!sounds->IsObject()) return fail("\"sounds\" must map names to sounds");
    for (const auto& [name, entry] : sounds->members()) {
      std::string where = "sound \"" + name + "\": ";
      if (!entry.IsObject()) return fail(where + "expected {\"file\": ..., \"volume\": ..., \"loop\": ...}");
      Sound sound;
      // The first three branches accept a field only when its name, type and range all fit. A
      // known field with a bad value falls through to the fourth, which says what was expected: a
      // "volume" of 1.5 fails the range test and is reported as needing "a number from 0 to 1".
      // Only unknown names reach the last branch.
      for (const auto& [key, value] : entry.members()) {
        if (key == "file" && value.IsString() && !value.AsString().empty()) {
          sound.file = value.AsString();
        } else if (key == "volume" && value.IsNumber() && value.AsNumber() >= 0 && value.AsNumber() <= 1) {
          sound.volume = static_cast<float>(value.AsNumber());
        } else if (key == "loop" && value.IsBool()) {
          sound.loop = value.AsBool();
        } else if (key == "file" || key == "volume" || key == "loop") {
          const char* expected = key == "file"     ? "a file name"
                                 : key == "volume" ? "a number from 0 to 1"
                                                   : "true or false";
          return fail(where + "\"" + key + "\" must be " + expected);
        } else {
          return fail(where + "unknown field \"" + key + "\"");
        }
      }
      // An empty "file" value was refused in the loop, so an empty name here means that the field
      // was left out. The volume and loop fields may be absent and then keep the defaults of
      // Sound.
      if (sound.file.empty()) return fail(where + "no \"file\"");
      catalog.soundOrder_.push_back(name);
      catalog.sounds_[name] = std::move(sound);
    }
  }
  if (const Json* playlists = document->Find("playlists")) {
    if (!playlists->IsObject()) return fail("\"playlists\" must map names to lists of files");
    for (const auto& [name, entry] : playlists->members()) {
      std::string where = "playlist \"" + name + "\": ";
      // PlaylistController::Start plays the first track without checking that there is one, so an
      // empty list must not get past this point.
      if (!entry.IsArray() || entry.empty()) return fail(where + "expected a list of one or more files");
      std::vector<std::string> tracks;
      for (const Json& track : entry.items()) {
        if (!track.IsString() || track.AsString().empty()) return fail(where + "each track must be a file name");
        tracks.push_back(track.AsString());
      }
      catalog.playlistOrder_.push_back(name);
      catalog.playlists_[name] = std::move(tracks);
    }
  }
  return catalog;
}

// The result points into this catalogue, so it must not be used after the catalogue is gone.
const SoundCatalog::Sound* SoundCatalog::FindSound(std::string_view name) const {
  auto found = sounds_.find(std::string(name));
  return found == sounds_.end() ? nullptr : &found->second;
}

const std::vector<std::string>* SoundCatalog::FindPlaylist(std::string_view name) const {
  auto found = playlists_.find(std::string(name));
  return found == playlists_.end() ? nullptr : &found->second;
}

// The ending is matched by exact case: "click.ogg" is a file, while "click.OGG" is looked up as a
// catalogue name.
bool SoundCatalog::IsFile(std::string_view clip) { return clip.ends_with(".ogg"); }

// An empty list means that no problem was found. A catalogue that does not load gives a single
// entry, since there are no names to go through; otherwise every file that fails to open is
// listed, once for each sound or track that uses it.
std::vector<std::string> CheckSoundCatalog(const fs::path& contentDir) {
  std::string error;
  std::optional<SoundCatalog> catalog = SoundCatalog::Load(contentDir, &error);
  if (!catalog) return {error};
  std::vector<std::string> problems;
  fs::path catalogFile = SoundCatalog::FileIn(contentDir);
  auto checkFile = [&](const std::string& file, const std::string& user) {
    // Files named in the catalogue are relative to the sounds folder, unlike direct references,
    // which start at the content folder.
    if (!audio_internal::OggFile::Open(contentDir / "sounds" / file, &error)) {
      problems.push_back(catalogFile.string() + ": " + user + ": " + error);
    }
  };
  for (const std::string& name : catalog->soundNames())
    checkFile(catalog->FindSound(name)->file, "sound \"" + name + "\"");
  for (const std::string& name : catalog->playlistNames()) {
    for (const std::string& track : *catalog->FindPlaylist(name)) checkFile(track, "playlist \"" + name + "\"");
  }
  return problems;
}

bool IsSoundReference(const std::type_info& resourceType) {
  return resourceType == typeid(SoundClip) || resourceType == typeid(PlaylistName);
}

// Gives an empty string when the reference holds and the problem otherwise. An empty value passes,
// as a field may name no sound. Playlists are handled first, so a playlist whose name ends in
// ".ogg" is not mistaken for a file.
std::string CheckSoundReference(const std::type_info& resourceType, std::string_view value, const SoundCatalog& catalog,
                                const fs::path& contentDir) {
  if (value.empty()) return {};
  if (resourceType == typeid(PlaylistName)) {
    return catalog.FindPlaylist(value) ? std::string()
                                       : "no playlist \"" + std::string(value) + "\" in the sound catalogue";
  }
  if (!SoundCatalog::IsFile(value)) {
    return catalog.FindSound(value) ? std::string() : "no sound \"" + std::string(value) + "\" in the sound catalogue";
  }
  std::string error;
  // Opening the file proves more than that it exists: a damaged header or an unsupported channel
  // count is reported too. The path starts at the content folder, so a file in the sounds folder
  // is written "sounds/click.ogg".
  return audio_internal::OggFile::Open(contentDir / value, &error) ? std::string() : error;
}

}  // namespace engine

#pragma once
// The catalogue of the game's sounds, content/sounds/sounds.json:
//
//   {"sounds": {"Click": {"file": "ui/click.ogg", "volume": 0.7, "loop": false}, ...},
//    "playlists": {"Cover": ["music/cover.ogg"], ...}}
//
// Files are named relative to content/sounds. A sound's volume (0 to 1, default 1) evens out the loudness of the
// recordings and multiplies whatever volume it is played at; its loop flag is what a named sound plays with.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/reflect/type.h"

namespace engine {

/// A field naming what a source plays: a sound of the catalogue ("Click") or an .ogg file under the content folder
/// ("sounds/ui/click.ogg").
struct SoundClip : ResourcePath {
  SoundClip() = default;
  SoundClip(std::string clip) : ResourcePath{std::move(clip)} {}  // NOLINT: a text converts
};

/// A field naming a playlist of the catalogue.
struct PlaylistName : ResourcePath {
  PlaylistName() = default;
  PlaylistName(std::string name) : ResourcePath{std::move(name)} {}  // NOLINT: a text converts
};

class SoundCatalog {
 public:
  struct Sound {
    std::string file;  ///< under content/sounds
    float volume = 1;
    bool loop = false;
  };

  /// The catalogue's place in a content folder.
  static std::filesystem::path FileIn(const std::filesystem::path& contentDir);
  /// Reads the catalogue of `contentDir`; nothing, with `error` naming the file and the entry at fault, when it is
  /// missing or malformed.
  static std::optional<SoundCatalog> Load(const std::filesystem::path& contentDir, std::string* error);
  /// The same from text; `fileName` is named in errors.
  static std::optional<SoundCatalog> Parse(std::string_view text, std::string_view fileName, std::string* error);

  const Sound* FindSound(std::string_view name) const;
  /// A playlist's tracks, each under content/sounds; nullptr for none.
  const std::vector<std::string>* FindPlaylist(std::string_view name) const;
  /// Names in the catalogue's order.
  const std::vector<std::string>& soundNames() const { return soundOrder_; }
  const std::vector<std::string>& playlistNames() const { return playlistOrder_; }

  /// Whether a clip names a file (it ends in ".ogg") rather than a sound of the catalogue.
  static bool IsFile(std::string_view clip);

 private:
  std::unordered_map<std::string, Sound> sounds_;
  std::unordered_map<std::string, std::vector<std::string>> playlists_;
  std::vector<std::string> soundOrder_;
  std::vector<std::string> playlistOrder_;
};

/// Everything wrong with the sounds of a content folder: the catalogue itself, then each file it names that is
/// missing or does not decode. One line each, naming the file; empty when all is well.
std::vector<std::string> CheckSoundCatalog(const std::filesystem::path& contentDir);

/// Whether fields of this resource type name sounds or playlists (SoundClip, PlaylistName) rather than files.
bool IsSoundReference(const std::type_info& resourceType);
/// What is wrong with `value` in a field of a sound reference type: empty when it is empty, names a sound or
/// playlist of `catalog`, or (for clips) an Ogg Vorbis file under `contentDir`.
std::string CheckSoundReference(const std::type_info& resourceType, std::string_view value, const SoundCatalog& catalog,
                                const std::filesystem::path& contentDir);

}  // namespace engine

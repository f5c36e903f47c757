/*
 * Takes a promotion picture or video from downloaded bytes to a sprite or a playable file, and
 * keeps the files in a folder under the profile. Bytes enter through SetData, which checks them
 * and writes them through PromotCache; from then on the loader's state decides what GetSprite and
 * GetFilePath look up. A failed check or decode drops the bytes and leaves the state Failed, until
 * ResetInfo starts the loader over with a new record. The cache functions share one folder, chosen
 * per world, and the ones that give a path report failure as an empty string.
 */
#include "game/promotion/client/promot_resource_loader.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/base/text_format.h"
#include "engine/net/digest.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

// Pictures larger than this are refused before they are decoded: a hostile server could otherwise make one
// allocation of gigabytes from a small file.
constexpr int kMaxPictureSide = 4096;

namespace fs = std::filesystem;

}  // namespace

std::string ToText(PromotResourceInfoLoaderState state) {
  switch (state) {
    case PromotResourceInfoLoaderState::None:
      return "None";
    case PromotResourceInfoLoaderState::InRequesting:
      return "InRequesting";
    case PromotResourceInfoLoaderState::Success:
      return "Success";
    case PromotResourceInfoLoaderState::Failed:
      return "Failed";
    case PromotResourceInfoLoaderState::DelayInRequesting:
      return "DelayInRequesting";
  }
  return "None";
}

// Reads the header alone, so the size is known before anything is decoded. Use width and height
// only after a true result: a JPEG frame with a zero side stores both and still returns false.
bool ReadPictureSize(const std::string& bytes, int& width, int& height) {
  auto at = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // Both formats store numbers high byte first: the bytes 0x01 0x02 give 258. `at` casts to
  // unsigned char because a plain char of 0x80 or more may be negative and would spoil the shift.
  auto be16 = [&](size_t i) { return (at(i) << 8) | at(i + 1); };
  auto be32 = [&](size_t i) {
    return static_cast<long>((static_cast<unsigned long>(be16(i)) << 16) | static_cast<unsigned long>(be16(i + 2)));
  };
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature 8, chunk length 4, chunk name 4, width 4 and height 4 add up to the 24 bytes read
  // below, so a shorter file is not indexed past its end.
  if (bytes.size() >= 24 && std::equal(kPng, kPng + 8, bytes.begin(),
                                       [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
    if (bytes.compare(12, 4, "IHDR") != 0) return false;
    long w = be32(16), h = be32(20);
    // A side with its top bit set is negative where long has 32 bits and far above 1 << 20 where
    // it has 64, so it is refused either way before the cast to int.
    if (w <= 0 || h <= 0 || w > 1 << 20 || h > 1 << 20) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
  }
  if (bytes.size() >= 4 && at(0) == 0xFF && at(1) == 0xD8) {
    // Walk the markers to the first frame header.
    size_t i = 2;
    // The furthest byte read below is i + 8, the low byte of the width, so this bound covers a
    // whole frame header.
    while (i + 9 < bytes.size()) {
      if (at(i) != 0xFF) return false;
      unsigned char marker = at(i + 1);
      // Extra 0xFF bytes may pad a marker; stepping by one lets the last of them serve as the
      // marker's first byte.
      if (marker == 0xFF) {
        ++i;
        continue;
      }
      // These markers have no length field; reading one would take unrelated bytes for a length
      // and jump to a wrong place.
      if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
        i += 2;
        continue;
      }
      size_t length = static_cast<size_t>(be16(i + 2));
      // The length counts its own two bytes, so anything below 2 is malformed. A segment at 2 with
      // length 16 moves i to 2 + 2 + 16 = 20.
      if (length < 2) return false;
      // C4, C8 and CC lie inside the frame range but start no frame; a size read from them would
      // be meaningless.
      bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (frame) {
        height = be16(i + 5);
        width = be16(i + 7);
        return width > 0 && height > 0;
      }
      i += 2 + length;
    }
  }
  return false;
}

// --- The loader ---

void PromotResourceInfoLoader::SetData(const std::string* bytes) {
  bool some = bytes && !bytes->empty();
  if (some && (resourceInfo.md5.empty() || CheckMd5(*bytes, resourceInfo.md5))) {
    data = *bytes;
    _filePath = PromotCache::SaveFileToCachesDir(resourceInfo.GetCacheFileName(), data, false);
    // Success depends on the bytes and not on the cache: when the write failed, _filePath is empty
    // and GetFilePath looks for the file again.
    state = PromotResourceInfoLoaderState::Success;
    return;
  }
  if (some) {
    PromotDebug::LogError("Error Data File MD5" + resourceInfo.ToString());
  } else {
    PromotDebug::LogError(engine::Format("Error downLoad Data, resourceInfo:({0}) ", resourceInfo.Info()));
  }
  data.clear();
  state = PromotResourceInfoLoaderState::Failed;
}

bool PromotResourceInfoLoader::CheckMd5(const std::string& bytes, const std::string& fileMd5Value) {
  std::string computed;
  // An exception counts as a mismatch, so SetData ends in Failed instead of leaving the state as
  // it was.
  try {
    computed = engine::Md5Hex(bytes);
  } catch (const std::exception& error) {
    PromotDebug::LogError(std::string("FileMD5 error: ") + error.what());
    return false;
  }
  if (computed == fileMd5Value) return true;
  PromotDebug::LogError(engine::Format("FileMD5:{0}, current md5 {1}", fileMd5Value, computed));
  return false;
}

void PromotResourceInfoLoader::ResetInfo(PromotResponseResourceInfo info) {
  resourceInfo = std::move(info);
  // The texture is handed back before its handle is forgotten; after that line nothing here could
  // name it.
  if (_sprite) {
    if (engine::World* world = engine::World::CurrentOrNull()) engine::Textures::Of(*world).Release(_sprite);
  }
  _sprite = 0;
  // Without this, a loader that had already tried one picture would never decode the next one.
  spriteTried_ = false;
  data.clear();
  _filePath.clear();
  state = PromotResourceInfoLoaderState::None;
}

uint32_t PromotResourceInfoLoader::GetSprite() {
  // One decode attempt per record: later calls give the stored handle, 0 included, so a bad
  // picture is not decoded and logged each time a view asks.
  if (_sprite || spriteTried_ || state != PromotResourceInfoLoaderState::Success) return _sprite;
  spriteTried_ = true;
  if (data.empty()) {
    PromotDebug::LogError("Data Load Error with empty");
    return 0;
  }
  int width = 0, height = 0;
  std::string path = GetFilePath();
  // A side of exactly 4096 passes and 4097 fails. The path was fetched above while the state was
  // still Success, since GetFilePath looks nothing up in another state.
  if (!ReadPictureSize(data, width, height) || width > kMaxPictureSide || height > kMaxPictureSide || path.empty()) {
    PromotDebug::LogError(
        resourceInfo.url + "except :" +
        (path.empty() ? std::string("no cached file")
                      : engine::Format("not a PNG or JPEG picture of at most {0} pixels a side", kMaxPictureSide)));
    data.clear();
    state = PromotResourceInfoLoaderState::Failed;
    return 0;
  }
  _sprite = engine::Textures::Of(engine::World::Current()).Load(path);
  if (!_sprite) {
    PromotDebug::LogError(resourceInfo.url + "except :the picture cannot be decoded");
    data.clear();
    _filePath.clear();
    state = PromotResourceInfoLoaderState::Failed;
  }
  return _sprite;
}

const std::string& PromotResourceInfoLoader::GetFilePath() {
  if (_filePath.empty() && state == PromotResourceInfoLoaderState::Success) {
    if (data.empty()) {
      PromotDebug::LogError("Data Load Error with empty");
    } else {
      _filePath = GetCachesDirFilePath();
    }
  }
  return _filePath;
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
  return PromotCache::CheckCachesDirFileExitPath(resourceInfo.GetCacheFileName());
}

std::string PromotResourceInfoLoader::ToString() const {
  return engine::Format("({0},{1})", resourceInfo.resource_id, game::ToText(state));
}

int PromotResourceInfoLoader::IndexOf(const std::vector<std::shared_ptr<PromotResourceInfoLoader>>& list,
                                      const PromotResponseResourceInfo& info) {
  // Loaders count as the same when their resource_id is equal, whatever their other fields hold;
  // null entries are skipped.
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] && list[i]->resourceInfo.resource_id == info.resource_id) return static_cast<int>(i);
  }
  return -1;
}

bool PromotResourceInfoLoader::Contains(const std::vector<std::shared_ptr<PromotResourceInfoLoader>>& list,
                                        const PromotResourceInfoLoader& loader) {
  return IndexOf(list, loader.resourceInfo) >= 0;
}

void PromotResourceInfoLoader::AddWithCheck(std::vector<std::shared_ptr<PromotResourceInfoLoader>>& list,
                                            const std::shared_ptr<PromotResourceInfoLoader>& loader) {
  if (loader && !Contains(list, *loader)) list.push_back(loader);
}

bool PromotResourceInfoLoader::RemoveWithCheck(std::vector<std::shared_ptr<PromotResourceInfoLoader>>& list,
                                               const PromotResourceInfoLoader& loader) {
  // Matches by id, so the entry erased may be a different object from `loader`.
  int at = IndexOf(list, loader.resourceInfo);
  if (at < 0) return false;
  list.erase(list.begin() + at);
  return true;
}

std::vector<std::shared_ptr<PromotResourceInfoLoader>>& PromotResourceInfoLoaderArray::GetLoaders(
    std::vector<PromotResourceInfoLoaderArray>& groups, PromotResourceType resourceType) {
  for (PromotResourceInfoLoaderArray& group : groups) {
    if (group.resourceType == resourceType) return group.loaders;
  }
  // Adding a group may move the vector's storage, so a reference from an earlier call must not be
  // kept across a call that can add one.
  groups.push_back({resourceType, {}});
  return groups.back().loaders;
}

// --- The cache folder ---

const fs::path& PromotCache::CachesDir() {
  static fs::path folder;
  static engine::World* chosenFor = nullptr;
  engine::World* world = engine::World::CurrentOrNull();
  if (world && world != chosenFor) {
    // Marked before the folder is made, so a failure is tried and logged once per world and not on
    // each call.
    chosenFor = world;
    folder.clear();
    // chosenFor is cleared too, because a later world may be created at the same address and would
    // be taken for this one.
    world->OnReset([] {
      folder.clear();
      chosenFor = nullptr;
    });
    if (!world->profileDir().empty()) {
      fs::path candidate = world->profileDir() / "cache" / "promotion";
      std::error_code error;
      fs::create_directories(candidate, error);
      if (error) {
        PromotDebug::LogError("PromotCache --> CacheFolder:" + candidate.string() +
                              ". CreateDirectory Access Denied! -> " + error.message());
      } else {
        folder = candidate;
        PromotDebug::LogWarning("PromotCache.CachesDir:" + folder.string());
      }
    }
  }
  return folder;
}

bool PromotCache::IsSafeFileName(const std::string& fileName) {
  // The explicit length 3 keeps the NUL in the search set; a view made from the bare literal would
  // stop before it.
  return !fileName.empty() && fileName != "." && fileName != ".." &&
         fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string PromotCache::GetCacheFullPath(const std::string& fileName) {
  const fs::path& folder = CachesDir();
  if (folder.empty() || !IsSafeFileName(fileName)) return {};
  return (folder / fileName).string();
}

std::string PromotCache::CheckCachesDirFileExitPath(const std::string& fileName) {
  std::string path = GetCacheFullPath(fileName);
  if (path.empty()) return {};
  std::error_code error;
  bool exists = fs::is_regular_file(path, error);
  // A missing file is an ordinary answer here, though is_regular_file may report it as an error;
  // other errors are logged.
  if (error && error != std::errc::no_such_file_or_directory) {
    PromotDebug::LogError("CheckCachesDirFileExit Error:" + error.message());
    return {};
  }
  return exists ? path : std::string();
}

std::string PromotCache::SaveFileToCachesDir(const std::string& fileName, const std::string& data, bool overrideFile) {
  std::string path = GetCacheFullPath(fileName);
  if (path.empty()) {
    PromotDebug::LogError("SaveFileToCachesDir: refused the file name (" + fileName + ")");
    return {};
  }
  std::error_code error;
  bool exists = fs::exists(path, error);
  if (error) {
    PromotDebug::LogError("SaveFileToCachesDir " + path +
                          " ExceptionType std::filesystem_error --> Error:" + error.message());
    return {};
  }
  if (exists && !overrideFile) return path;
  // Written beside the file and renamed into place, so that a cut write never leaves a file that looks whole.
  std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffered bytes, and a failure then shows in the stream's state, so the
    // test has to come after it.
    out.close();
    if (!out) {
      fs::remove(part, error);
      PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(data.size()) +
                            " ExceptionType std::ios_base::failure --> Error:the file could not be written");
      return {};
    }
  }
  // The rename replaces a file already at `path`, which is what a call with overrideFile relies
  // on.
  fs::rename(part, path, error);
  if (error) {
    fs::remove(part, error);
    PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(data.size()) +
                          " ExceptionType std::filesystem_error --> Error:" + error.message());
    return {};
  }
  return path;
}

void PromotCache::DeleteCacheFile(const std::string& fileName) {
  std::string path = GetCacheFullPath(fileName);
  if (path.empty()) return;
  std::error_code error;
  fs::remove(path, error);
}

void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
  const fs::path& folder = CachesDir();
  if (folder.empty()) return;
  std::vector<fs::path> videos, images;
  std::error_code error;
  // When the folder cannot be opened the iterator equals the end, and both lists stay empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::error_code kind;
    if (!entry.is_regular_file(kind)) continue;
    std::string name = entry.path().filename().string();
    // Handled before the split below, so part files count towards neither limit.
    if (name.ends_with(".part")) {
      fs::remove(entry.path(), kind);  // left by a run that ended while writing
      continue;
    }
    (name.starts_with("4_") ? videos : images).push_back(entry.path());
  }
  PromotDebug::PrintMessage("Video Count:" + std::to_string(videos.size()) +
                            " maxVideoCount:" + std::to_string(maxVideoCount));
  ClampFileCount(videos, maxVideoCount);
  PromotDebug::PrintMessage("Image Count:" + std::to_string(images.size()) +
                            " maxImageCount:" + std::to_string(maxImageCount));
  ClampFileCount(images, maxImageCount);
}

void PromotCache::ClampFileCount(std::vector<fs::path>& files, int maxCount) {
  // A limit of zero or less means no trimming, not an empty folder.
  if (maxCount <= 0 || static_cast<int>(files.size()) <= maxCount) return;
  std::vector<std::pair<fs::file_time_type, fs::path>> dated;
  for (const fs::path& file : files) {
    std::error_code error;
    // A file whose time cannot be read gets the smallest time, sorts last and is the first to go.
    dated.emplace_back(fs::last_write_time(file, error), file);
  }
  std::ranges::sort(dated, [](const auto& a, const auto& b) { return a.first > b.first; });  // newest first
  // With 12 files and a limit of 10, the two at the back, the oldest, are deleted.
  while (static_cast<int>(dated.size()) > maxCount) {
    std::error_code error;
    fs::remove(dated.back().second, error);
    PromotDebug::PrintMessage("Delete Cache File" + dated.back().second.filename().string());
    dated.pop_back();
  }
  // The caller's list is left with the files that were kept, newest first.
  files.clear();
  for (auto& [time, file] : dated) files.push_back(file);
}

}  // namespace game

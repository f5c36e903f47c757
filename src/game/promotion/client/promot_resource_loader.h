// The pictures and videos of the promotion client: one shared loader per resource, each file checked against its
// MD5 before use, and a file cache of the game's own inside the profile, so that a second run downloads nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/promotion/protocol/promot_messages.h"

namespace game {

enum class PromotResourceInfoLoaderState { None = 0, InRequesting = 1, Success = 2, Failed = 3, DelayInRequesting = 4 };
std::string ToText(PromotResourceInfoLoaderState state);

/// One resource: its record, its verified bytes once loaded, and the picture or file made from them. Shared by every
/// view that shows the resource; the manager's loader groups own it.
class PromotResourceInfoLoader {
 public:
  explicit PromotResourceInfoLoader(PromotResponseResourceInfo info) : resourceInfo(std::move(info)) {}

  bool InRequesting() const {
    return state == PromotResourceInfoLoaderState::InRequesting ||
           state == PromotResourceInfoLoaderState::DelayInRequesting;
  }
  /// Keeps the bytes when there are some and they match the record's digest (an empty digest is not checked) and
  /// writes them to the cache; anything else fails the loader.
  void SetData(const std::string* bytes);
  /// Lowercase hexadecimal MD5 of the bytes compared exactly with `fileMd5Value`: an upper-case digest never matches.
  static bool CheckMd5(const std::string& bytes, const std::string& fileMd5Value);
  /// A new record: the loader starts again from None.
  void ResetInfo(PromotResponseResourceInfo info);
  /// The picture, decoded on first need; 0 while not loaded, or when the bytes are no picture we accept.
  uint32_t GetSprite();
  /// The cached file of a loaded resource ("" when none): what a video slot plays.
  const std::string& GetFilePath();
  /// The full path of the resource's cache file when it exists, else "".
  std::string GetCachesDirFilePath() const;
  std::string ToString() const;

  static int IndexOf(const std::vector<std::shared_ptr<PromotResourceInfoLoader>>& list,
                     const PromotResponseResourceInfo& info);
  static bool Contains(const std::vector<std::shared_ptr<PromotResourceInfoLoader>>& list,
                       const PromotResourceInfoLoader& loader);
  static void AddWithCheck(std::vector<std::shared_ptr<PromotResourceInfoLoader>>& list,
                           const std::shared_ptr<PromotResourceInfoLoader>& loader);
  static bool RemoveWithCheck(std::vector<std::shared_ptr<PromotResourceInfoLoader>>& list,
                              const PromotResourceInfoLoader& loader);

  PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
  PromotResponseResourceInfo resourceInfo;
  std::string data;  ///< The verified bytes.

 private:
  uint32_t _sprite = 0;
  bool spriteTried_ = false;
  std::string _filePath;
};

/// The loaders of one resource type.
struct PromotResourceInfoLoaderArray {
  PromotResourceType resourceType = PromotResourceType::Icon;
  std::vector<std::shared_ptr<PromotResourceInfoLoader>> loaders;

  /// The loaders of `resourceType`, making the group when there is none.
  static std::vector<std::shared_ptr<PromotResourceInfoLoader>>& GetLoaders(
      std::vector<PromotResourceInfoLoaderArray>& groups, PromotResourceType resourceType);
};

/// The folder the promotion files are kept in: "cache/promotion" inside the profile, the game's own, since the trim
/// deletes what it finds there.
class PromotCache {
 public:
  /// Made on first use; "" when it cannot be made.
  static const std::filesystem::path& CachesDir();
  /// A file name the server may choose: not empty, no "/", "\" or NUL, and neither "." nor "..".
  static bool IsSafeFileName(const std::string& fileName);
  /// "" for a name that is not safe.
  static std::string GetCacheFullPath(const std::string& fileName);
  /// The full path when the file exists, else "".
  static std::string CheckCachesDirFileExitPath(const std::string& fileName);
  static bool CheckCachesDirFileExit(const std::string& fileName) {
    return !CheckCachesDirFileExitPath(fileName).empty();
  }
  /// Writes the file unless it exists (or with `overrideFile`), through a part file, so that a failed write leaves
  /// nothing behind. The full path, or "" when it failed.
  static std::string SaveFileToCachesDir(const std::string& fileName, const std::string& data, bool overrideFile);
  /// Deletes the file, when it is in the cache.
  static void DeleteCacheFile(const std::string& fileName);
  /// Keeps the newest `maxVideoCount` videos (names starting "4_") and `maxImageCount` other files.
  static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
  static void ClampFileCount(std::vector<std::filesystem::path>& files, int maxCount);
};

/// The width and height a PNG or JPEG file's header gives; false for anything else.
bool ReadPictureSize(const std::string& bytes, int& width, int& height);

}  // namespace game

// The manager's download queue: one loader per resource, at most `maxResourceLoading` downloads at once, the cached
// file read instead of the network when there is one, and expired addresses counted towards a fresh fetch of the
// lists.
#include <algorithm>

#include "engine/net/http.h"
#include "engine/scene/world.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

using Loader = std::shared_ptr<PromotResourceInfoLoader>;

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// Only the network is fetched for the server: a "file:" or any other address it names is never read.
bool IsWebAddress(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

}  // namespace

Loader PromotSystemManagers::GetResourceLoader(bool forceLoad, const PromotResponseResourceInfo* info) {
  if (!info) return nullptr;
  auto& loaders = PromotResourceInfoLoaderArray::GetLoaders(items, info->resource_type);
  int at = PromotResourceInfoLoader::IndexOf(loaders, *info);
  if (at >= 0) {
    Loader loader = loaders[at];
    if (loader->resourceInfo.md5 != info->md5) {
      // The server sent the resource anew: the views that share the loader get the new file, and a download still
      // running for the old record drops its result.
      PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, *loader);
      PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, *loader);
      loader->ResetInfo(*info);
    }
    StartLoadResourceDatas(loader, 0);
    return loader;
  }
  if (!forceLoad) return nullptr;
  auto loader = std::make_shared<PromotResourceInfoLoader>(*info);
  loaders.push_back(loader);
  StartLoadResourceDatas(loader, 0);
  return loader;
}

void PromotSystemManagers::StartLoadResourceDatas(const Loader& loader, float delay) {
  if (!loader || loader->state == PromotResourceInfoLoaderState::Success) return;
  if (loader->InRequesting() && PromotResourceInfoLoader::Contains(inRequestingInfoLoaderList, *loader)) return;
  if (maxResourceLoading <= 0 || static_cast<int>(inRequestingInfoLoaderList.size()) < maxResourceLoading) {
    PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, *loader);
    PromotResourceInfoLoader::AddWithCheck(inRequestingInfoLoaderList, loader);
    StartRoutine(LoadResourceDatas(loader, delay));
  } else {
    loader->state = PromotResourceInfoLoaderState::DelayInRequesting;
    PromotResourceInfoLoader::AddWithCheck(waitingInfoLoaderList, loader);
  }
}

engine::Routine PromotSystemManagers::LoadResourceDatas(Loader loader, float delay) {
  if (delay > 0) {
    loader->state = PromotResourceInfoLoaderState::DelayInRequesting;
    co_await engine::WaitSeconds(delay);
  }
  loader->state = PromotResourceInfoLoaderState::InRequesting;
  const std::string md5 = loader->resourceInfo.md5;
  engine::HttpClient& http = engine::HttpClient::Of(world());
  std::shared_ptr<engine::HttpRequest> request;
  std::string fileName = loader->resourceInfo.GetCacheFileName();
  std::string cached = PromotCache::CheckCachesDirFileExitPath(fileName);
  if (!cached.empty()) {
    // A cached file is read and checked at once; one frame apart, a list of them does not pile into one frame.
    co_await engine::NextFrame();
    request = http.Get(cached);
    bool good = request->error().empty() && !request->body().empty() &&
                (loader->resourceInfo.md5.empty() ||
                 PromotResourceInfoLoader::CheckMd5(request->body(), loader->resourceInfo.md5));
    if (!good) {
      // A cached file that does not match its record would fail for ever: it goes, and the network is asked.
      PromotDebug::LogWarning("the cached file " + fileName + " does not match its record; fetching it again");
      PromotCache::DeleteCacheFile(fileName);
      request = nullptr;
    }
  }
  bool refused = false;
  if (!request) {
    if (PromotCache::IsSafeFileName(fileName) && IsWebAddress(loader->resourceInfo.url)) {
      request = http.Get(loader->resourceInfo.url);
      co_await engine::WaitFor(request);
    } else {
      PromotDebug::LogError("refused the resource " + loader->resourceInfo.Info() +
                            ": its file name or its address is not allowed");
      refused = true;
    }
  }
  if (loader->resourceInfo.md5 != md5 || !PromotResourceInfoLoader::Contains(inRequestingInfoLoaderList, *loader)) {
    co_return;  // reset while it ran: a new download of the new record has its own slot
  }
  bool delivered = !refused && request->error().empty() && !request->body().empty();
  loader->SetData(delivered ? &request->body() : nullptr);
  if (loader->state == PromotResourceInfoLoaderState::Success) AddNewResourceLoad(loader->resourceInfo.resource_type);
  EndLoadResourceDatas(loader);
  if (!refused && CheckExpireResourceUrl(*request)) {
    AddExpireResourceUrl(loader);
  } else {
    StartLoadNextResourceDatas(false);
  }
}

void PromotSystemManagers::EndLoadResourceDatas(const Loader& loader) {
  if (loader->state != PromotResourceInfoLoaderState::Success && loader->state != PromotResourceInfoLoaderState::Failed)
    return;
  if (loader->state == PromotResourceInfoLoaderState::Failed &&
      !PromotResourceInfoLoader::Contains(waitingInfoLoaderList, *loader)) {
    waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), loader);
  }
  PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, *loader);
}

void PromotSystemManagers::StartLoadNextResourceDatas(bool reloadFail) {
  if (waitingInfoLoaderList.empty()) return;
  if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) return;
  Loader taken = waitingInfoLoaderList.front();
  if (!reloadFail) {
    if (taken->state == PromotResourceInfoLoaderState::Failed && waitingInfoLoaderList.size() > 1 &&
        waitingInfoLoaderList[1]->state != PromotResourceInfoLoaderState::Failed) {
      waitingInfoLoaderList.erase(waitingInfoLoaderList.begin());
      waitingInfoLoaderList.push_back(taken);
      taken = waitingInfoLoaderList.front();
    }
    if (taken->state == PromotResourceInfoLoaderState::Failed) return;
  }
  StartLoadResourceDatas(taken, 0);
}

bool PromotSystemManagers::CheckExpireResourceUrl(const engine::HttpRequest& request) const {
  return !request.error().empty() && request.error().find(expireErrorCode) != std::string::npos &&
         request.body().find(expireErrorKeyWord) != std::string::npos;
}

void PromotSystemManagers::AddExpireResourceUrl(const Loader& loader) {
  PromotResourceInfoLoader::AddWithCheck(expiresUrlInfoLoaderList, loader);
  if (static_cast<int>(expiresUrlInfoLoaderList.size()) >= maxExpiresResourceUrlCount) {
    PromotDebug::LogWarning("expired resource addresses: " + std::to_string(expiresUrlInfoLoaderList.size()) +
                            "; fetching the lists anew");
    Init(false);
  }
}

void PromotSystemManagers::AddNewResourceLoad(PromotResourceType type) {
  if (std::ranges::find(requireAutoFreshResourceTypes, type) == requireAutoFreshResourceTypes.end()) {
    requireAutoFreshResourceTypes.push_back(type);
  }
}

void PromotSystemManagers::ClampCacheResourceCount() {
  PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
}

void PromotSystemManagers::ResetLoaders(bool forceClearAll) {
  inRequestingInfoLoaderList.clear();
  waitingInfoLoaderList.clear();
  expiresUrlInfoLoaderList.clear();
  if (forceClearAll) {
    items.clear();
    return;
  }
  for (PromotResourceInfoLoaderArray& group : items) {
    std::erase_if(group.loaders,
                  [](const Loader& loader) { return loader->state != PromotResourceInfoLoaderState::Success; });
  }
}

}  // namespace game

// The house ads: for each purpose the promoted games whose pictures or video are on the device, a random pick among
// them other than the one on screen, and showing, hiding and locking the items.
#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "game/promotion/client/promot_platform.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

// Chooses promoted games whose resources are loaded and drives the scene items that show them.
// Readiness queries and picks share one path: CheckResourceReady asks the loaders and refills a
// ready list, and GetPromotInfo draws from that list, so merely asking whether an ad is ready can
// start downloads. Banner visibility depends on isBannerWantShowNow, the lock list and
// enablePromot(); the wish to show outlives a lock, so that the last unlock can bring the banner
// back. Items are made from their templates on first use and reused after that.
std::string Flag(bool value) { return value ? "True" : "False"; }

void Hide(const engine::Ref<engine::SceneObject>& item) {
  if (item) item->SetActive(false);
}

}  // namespace

// --- Readiness ---

bool PromotSystemManagers::IsResourceReady(bool forceLoad, const PromotResponseResourceInfo* resource) {
  // A game without a resource of the wanted type arrives here as null and so counts as not ready.
  if (!resource) return false;
  auto loader = GetResourceLoader(forceLoad, resource);
  return loader && loader->state == PromotResourceInfoLoaderState::Success;
}

bool PromotSystemManagers::IsResourceReady(bool forceLoad, const PromotGame& game,
                                           const std::vector<PromotResourceType>& types) {
  // With no types given nothing can fail, so the game counts as ready.
  bool ready = true;
  for (PromotResourceType type : types) {  // every type is asked, so that every download starts
    if (!IsResourceReady(forceLoad, game.GetResource(type, false))) ready = false;
  }
  return ready;
}

// Refills ready with the candidates whose resources are all loaded. Loading is forced only for the
// first limit candidates, which bounds the downloads; the rest are still listed if their resources
// are there already.
void PromotSystemManagers::CheckResourceReady(PromotGameList& ready, const PromotGameList& candidates, int limit,
                                              const std::vector<PromotResourceType>& types) {
  // Equal counts mean that every candidate was ready, so nothing is asked again. Whoever replaces
  // the candidates has to clear ready first, or the old games stay.
  if (ready.size() == candidates.size()) return;
  ready.clear();
  for (size_t i = 0; i < candidates.size(); ++i) {
    // A limit of 3 forces loading for indexes 0, 1 and 2; a limit of 0 or less forces it for all
    // candidates.
    bool force = limit <= 0 || static_cast<int>(i) < limit;
    if (IsResourceReady(force, candidates[i], types)) ready.push_back(candidates[i]);
  }
}

// Draws a random game other than cullItem from the ready list. When requireReady is false and
// nothing is ready, it draws from all candidates instead, so the caller may get a game whose
// resources are still loading.
std::optional<PromotGame> PromotSystemManagers::GetPromotInfo(bool requireReady, const PromotGame* cullItem, int limit,
                                                              const PromotGameList& candidates, PromotGameList& ready,
                                                              const std::vector<PromotResourceType>& types) {
  CheckResourceReady(ready, candidates, limit, types);
  const PromotGameList& from = (!requireReady && ready.empty()) ? candidates : ready;
  if (from.empty()) return std::nullopt;
  // The only game is given even if it is cullItem: repeating it is preferred to showing nothing.
  if (from.size() == 1) return from.front();
  std::vector<const PromotGame*> pool;
  bool culled = false;
  for (const PromotGame& game : from) {
    // Removes at most one entry. As the list has two or more games here, the pool can't be empty
    // and the modulo below never divides by zero.
    if (!culled && cullItem && !cullItem->game_id.empty() && game.game_id == cullItem->game_id) {
      culled = true;
      continue;
    }
    pool.push_back(&game);
  }
  int count = static_cast<int>(pool.size());
  int r = world().random().Range(0, 100 * count);
  // The remainder maps the draw onto the pool: with 3 games, r = 7 gives 7 % 3 = 1, the second
  // game.
  return *pool[static_cast<size_t>(r % count)];
}

// A non-empty ready list is answered from memory. Only an empty one runs pick, which asks the
// loaders and may fill the list through the reference that both share.
bool PromotSystemManagers::ReadyQuery(PromotGameList& ready,
                                      const std::function<std::optional<PromotGame>()>& pick) const {
  if (!enablePromot()) return false;
  if (!ready.empty()) return true;
  return pick().has_value();
}

bool PromotSystemManagers::IsPromotBannerReady() {
  return ReadyQuery(promotBannerResourceReadyGames, [this] { return GetPromotBannerInfo(true, nullptr); });
}
bool PromotSystemManagers::IsPromotInterstitialReady() {
  return ReadyQuery(promotInterstitialResourceReadyGames, [this] { return GetPromotInterstitialInfo(true, nullptr); });
}
bool PromotSystemManagers::IsPromotFullScreenInterstitialReady() {
  return ReadyQuery(promotFullScreenInterstitialResourceReadyGames,
                    [this] { return GetPromotFullScreenInterstitialInfo(true, nullptr); });
}
bool PromotSystemManagers::IsPromotVideoReady() {
  return ReadyQuery(promotVideoResourceReadyGames, [this] { return GetPromotVideoInfo(true, nullptr); });
}

// The banner draws from the whole promoted list, and its limit of 0 forces loading for every game
// there.
std::optional<PromotGame> PromotSystemManagers::GetPromotBannerInfo(bool requireReady, const PromotGame* cullItem) {
  return GetPromotInfo(requireReady, cullItem, 0, promotGames, promotBannerResourceReadyGames,
                       promotBannerResourceTypes);
}
// Unlike the banner, this and the two picks below limit forced loading to the first
// preLoadPromotInterstitialResourceCount candidates of their own list.
std::optional<PromotGame> PromotSystemManagers::GetPromotInterstitialInfo(bool requireReady,
                                                                          const PromotGame* cullItem) {
  return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotInterstitialGames,
                       promotInterstitialResourceReadyGames, promotInterstitialResourceTypes);
}
std::optional<PromotGame> PromotSystemManagers::GetPromotFullScreenInterstitialInfo(bool requireReady,
                                                                                    const PromotGame* cullItem) {
  return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount,
                       promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames,
                       promotFullScreenInterstitialResourceTypes);
}
std::optional<PromotGame> PromotSystemManagers::GetPromotVideoInfo(bool requireReady, const PromotGame* cullItem) {
  return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotVideoGames,
                       promotVideoResourceReadyGames, promotVideoResourceTypes);
}

// Finds or makes the shared ready list for a set of resource types and stores it in the caller's
// group, so the next call with the same types returns at once. Callers with equal types share one
// group and so one ready list.
std::shared_ptr<PromotResourceReadyInfo> PromotSystemManagers::CheckTargetTypeGroup(
    std::shared_ptr<PromotResourceReadyInfo>& group, std::vector<PromotResourceType>& types) {
  if (group && group->resourceTypes == types) return group;
  group = nullptr;
  if (types.empty()) return nullptr;
  // Sorts the caller's own vector. The same types in another order then compare equal and find the
  // same group, and the caller's next call matches in the first test.
  if (types.size() > 1) std::ranges::sort(types);
  for (auto it = unSpeicalItemResourceReadyInfoList.rbegin(); it != unSpeicalItemResourceReadyInfoList.rend(); ++it) {
    if ((*it)->resourceTypes == types) {
      group = *it;
      return group;
    }
  }
  group = std::make_shared<PromotResourceReadyInfo>();
  group->resourceTypes = types;
  unSpeicalItemResourceReadyInfoList.push_back(group);
  return group;
}

bool PromotSystemManagers::IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& group,
                                                 std::vector<PromotResourceType>& types) {
  if (types.empty() || !enablePromot()) return false;
  if (!CheckTargetTypeGroup(group, types)) return false;
  if (!group->resourceReadyGames.empty()) return true;
  // Called with requireReady set, so a game that is still loading doesn't count; the call also
  // fills the group's ready list.
  return GetPromotResourceInfo(group, true, types, nullptr).has_value();
}

std::optional<PromotGame> PromotSystemManagers::GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& group,
                                                                      bool requireReady,
                                                                      std::vector<PromotResourceType>& types,
                                                                      const PromotGame* cullItem) {
  if (!CheckTargetTypeGroup(group, types)) return std::nullopt;
  // Takes the types from the group, since these are the sorted ones that its ready list was built
  // for.
  return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames,
                       group->resourceReadyGames, group->resourceTypes);
}

// Tells whether at least gameCount promoted games have all the given types loaded. A count of 0 or
// less is taken as 1.
bool PromotSystemManagers::IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& resourceTypes) {
  int wanted = std::max(gameCount, 1);
  int found = 0;
  for (const PromotGame& game : promotGames) {
    // The counter rises only for a ready game, and the loop stops once enough are found. For 2
    // wanted games and ready, not ready, ready, the third one returns true. Games after that point
    // aren't asked to load.
    if (IsResourceReady(true, game, resourceTypes) && ++found >= wanted) return true;
  }
  return false;
}

// Runs the ready queries for their side effect, which is to start downloads and fill the ready
// lists; their answers are ignored. Without forceFresh a purpose is refreshed only if it uses one
// of the types in requireAutoFreshResourceTypes.
void PromotSystemManagers::FreshResourceReadyGameList(bool forceFresh) {
  auto shares = [this](const std::vector<PromotResourceType>& types) {
    return std::ranges::any_of(types, [this](PromotResourceType type) {
      return std::ranges::find(requireAutoFreshResourceTypes, type) != requireAutoFreshResourceTypes.end();
    });
  };
  if (forceFresh || shares(promotBannerResourceTypes)) IsPromotBannerReady();
  if (forceFresh || shares(promotInterstitialResourceTypes)) IsPromotInterstitialReady();
  if (forceFresh || shares(promotFullScreenInterstitialResourceTypes)) IsPromotFullScreenInterstitialReady();
  if (forceFresh || shares(promotVideoResourceTypes)) IsPromotVideoReady();
  // The pending types are used up by this pass, so that they don't cause another refresh.
  requireAutoFreshResourceTypes.clear();
}

// --- Items ---

void PromotSystemManagers::DisplayItem(engine::Ref<engine::SceneObject>& item, std::string_view templateName) {
  // The reference is the manager's own field: the made item is stored there and reused by later
  // calls. If the template is missing, the field stays empty and callers can test it.
  if (!item) {
    engine::SceneObject* made = world().InstantiateTemplate(templateName);
    if (!made) {
      PromotDebug::LogError("the promotion item template " + std::string(templateName) + " is missing");
      return;
    }
    // Keeps the item alive through a scene change, as the manager goes on using the stored
    // reference.
    world().KeepAcrossScenes(*made);
    item = made;
  }
  item->SetActive(true);
  item->SendMessage("Display", {}, engine::Receiver::Optional);
}

// --- Banner ---

void PromotSystemManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
  // Noted even when a lock or disabled promotion hides the banner below, because UnLockBanner
  // reads it to decide whether to show the banner again.
  isBannerWantShowNow = true;
  // With the same options and a loaded banner the existing item is only shown and laid out again.
  // New options, or no item yet, go through a full Display.
  if (currentPromotBannerItem && bannerLoaded() && options == preBannerShowOptions) {
    currentPromotBannerItem->SetActive(true);
    currentPromotBannerItem->SendMessage("FreshLayout", {}, engine::Receiver::Optional);
  } else {
    preBannerShowOptions = options;
    DisplayItem(currentPromotBannerItem, "PromotBanner");
  }
  // Has to come last, since both branches above may have made the item active.
  if (CheckIsLockBanner() || !enablePromot()) Hide(currentPromotBannerItem);
}

// Repeats the last options; UnLockBanner uses this to restore the banner as it was.
void PromotSystemManagers::ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }

// Loads by showing: with hide set, the item is made and told to display, then hidden at once, and
// the wish to show is withdrawn.
void PromotSystemManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
  ShowBannerAd(options);
  if (hide) HideBannerAd();
}

void PromotSystemManagers::HideBannerAd() {
  isBannerWantShowNow = false;
  Hide(currentPromotBannerItem);
}

void PromotSystemManagers::DestroyBannerAd() {
  isBannerWantShowNow = false;
  // Clearing the reference as well makes the next show build a new item. The stored options stay,
  // so a show without arguments still works.
  if (currentPromotBannerItem) world().Destroy(currentPromotBannerItem.Get());
  currentPromotBannerItem = {};
}

void PromotSystemManagers::LockBanner(engine::SceneObject& item) {
  PromotSystemManagers* manager = _instance.Get();
  if (!manager) return;
  auto& locks = manager->lockBannerItems;
  // An object holds at most one lock, however often it asks, so a single UnLockBanner call
  // releases it.
  if (std::ranges::any_of(locks, [&item](const auto& lock) { return lock.Get() == &item; })) return;
  // Hides the item but leaves isBannerWantShowNow alone, which lets the banner return after the
  // last unlock.
  Hide(manager->currentPromotBannerItem);
  locks.emplace_back(&item);
}

void PromotSystemManagers::UnLockBanner(engine::SceneObject& item) {
  PromotSystemManagers* manager = _instance.Get();
  if (!manager) return;
  auto& locks = manager->lockBannerItems;
  auto found = std::ranges::find_if(locks, [&item](const auto& lock) { return lock.Get() == &item; });
  if (found == locks.end()) return;
  locks.erase(found);
  // The banner comes back only if it is still wanted and no other lock remains. With locks from A
  // and B, releasing A changes nothing visible and releasing B shows it.
  if (isBannerWantShowNow && locks.empty()) manager->ShowBannerAd();
}

bool PromotSystemManagers::CheckIsLockBanner() {
  // Drops locks whose object is gone, so that a destroyed locker can't keep the banner hidden.
  std::erase_if(lockBannerItems, [](const auto& lock) { return !lock; });
  return !lockBannerItems.empty();
}

// Not a plain read: if no banner game is ready yet, the query behind it asks the loaders and can
// start downloads.
bool PromotSystemManagers::bannerLoaded() {
  PromotSystemManagers* manager = _instance.Get();
  return manager && manager->IsPromotBannerReady();
}

// True only if the banner is wanted, loaded, unlocked and its item exists. Without a manager the
// answer is false.
bool PromotSystemManagers::IsInShowingBanner() {
  PromotSystemManagers* manager = _instance.Get();
  return manager && isBannerWantShowNow && bannerLoaded() && !manager->CheckIsLockBanner() &&
         manager->currentPromotBannerItem;
}

// --- Interstitials, store pages, more games ---

void PromotSystemManagers::ShowInterstitialAds() {
  // Asked before the log and the test, so a call that can't show anything yet still starts the
  // loading for a later one.
  bool ready = IsPromotInterstitialReady();
  PromotDebug::Log("enablePromot" + Flag(enablePromot()) + " --> IsPromotInterstitialReady:" + Flag(ready));
  if (enablePromot() && ready) DisplayItem(currentPromotInterstital, "PromotInterstital");
}

void PromotSystemManagers::ShowFullScreenInterstitialAds() {
  bool ready = IsPromotFullScreenInterstitialReady();
  PromotDebug::Log("enablePromot" + Flag(enablePromot()) + " --> IsPromotFullScreenInterstitialReady:" + Flag(ready));
  if (enablePromot() && ready) DisplayItem(currentPromotFullScreenInterstital, "PromotFullScreenInterstital");
}

bool PromotSystemManagers::OpenGameMarketPage() { return PromotPlatform::OpenMarketPage(promotFlag.game_url); }

bool PromotSystemManagers::OpenPromotMoreGames(bool isPublisher) {
  bool result = true;
  if (isPublisher) {
    result = PromotPlatform::OpenMarketPage(promotFlag.account_url);
  } else {
    DisplayItem(currentPromotMoregames, "PromotMoregames");
    // DisplayItem gives no result, so success is read from the reference, which stays empty if the
    // template is missing.
    result = static_cast<bool>(currentPromotMoregames);
  }
  PromotDebug::Log("Open Promot MoreGames : isPublisher" + Flag(isPublisher) + " -> result :" + Flag(result));
  return result;
}

}  // namespace game

/*
 * Keeps small pieces of store and version state in the current world's preferences and turns
 * configured fields into store or web addresses to open. Store pages go through
 * PromotionClient::OpenMarketPage, while the social links go straight to engine::OpenAddress. The
 * version runner walks its list at start and uses one preference key per action to tell which were
 * already started. The preferences are the only state these components share.
 */
#include "game/services/app_infos.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/platform/address.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/core/version.h"
#include "game/services/promotion_client.h"

namespace game {

namespace {

// Namespace-scope objects register the types during static initialization, so nothing in this code
// has to call a register function.
engine::Registration<AppInfos> appInfosRegistration("AppInfos");
engine::Registration<PublisherInfos> publisherInfosRegistration("PublisherInfos");
engine::Registration<AppVersionAction> versionActionRegistration("AppVersionAction");

// Looked up on each call and not kept, so the reference belongs to the world that is current at
// that moment. Callers need a current world.
engine::Preferences& Prefs() { return engine::World::Current().preferences(); }

}  // namespace

void AppInfos::Describe(engine::Type<AppInfos>& type) {
  type.Base<engine::Component>()
      .Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl)
      .Field("AndroidBundleID", &AppInfos::AndroidBundleID)
      .Field("iOSAppID", &AppInfos::iOSAppID)
      .Field("ratemePrefsKey", &AppInfos::ratemePrefsKey)
      .Operation("IsRatemeDisabled", &AppInfos::IsRatemeDisabled)
      .Operation("ResetRateme", &AppInfos::ResetRateme)
      .Operation("ShowGameRatePage", &AppInfos::ShowGameRatePage)
      .Operation("GetGameMarketUrl", &AppInfos::GetGameMarketUrl);
}

// A key that was never written reads as 0, so rate-me starts enabled. Changing ratemePrefsKey
// makes an answer stored under the old key invisible.
bool AppInfos::IsRatemeDisabled() const { return Prefs().GetInt(ratemePrefsKey, 0) == 1; }

void AppInfos::SetIsRatemeDisabled(bool disabled) { Prefs().SetInt(ratemePrefsKey, disabled ? 1 : 0); }

void AppInfos::ResetRateme() { Prefs().SetInt(ratemePrefsKey, 0); }

void AppInfos::ShowGameRatePage() {
  // Written before the page is opened, and the result of OpenMarketPage is not used, so rate-me is
  // off even if no page appears. ResetRateme turns it on again.
  Prefs().SetInt(ratemePrefsKey, 1);
  PromotionClient::OpenMarketPage(GetGameMarketUrl());
}

std::string AppInfos::GetGameMarketUrl() {
  std::string url = appMarkDetailUrl;
  if (url.empty()) {
    // Any AndroidBundleID set earlier is overwritten here, but only when appMarkDetailUrl is
    // empty. An identifier of com.example.app gives an address ending in id=com.example.app.
    AndroidBundleID = GetBundleIdentifier();
    url = "market://details?id=" + AndroidBundleID;
  }
  engine::LogInfo("app Page:{}", url);
  return url;
}

std::string AppInfos::GetBundleIdentifier() { return kApplicationId; }

std::string AppInfos::GetCurrentSceneName() { return engine::World::Current().activeScene().name(); }

void PublisherInfos::Describe(engine::Type<PublisherInfos>& type) {
  type.Base<engine::Component>()
      .Field("publisherSupportEmail", &PublisherInfos::publisherSupportEmail)
      .Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl)
      .Field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID)
      .Field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName)
      .Field("iOSPubliserID", &PublisherInfos::iOSPubliserID)
      .Field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink)
      .Field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink)
      .Operation("GoToPublisherPage", &PublisherInfos::GoToPublisherPage)
      .Operation("OpenFacebookWebsite", &PublisherInfos::OpenFacebookWebsite)
      .Operation("OpenTwitterWebsite", &PublisherInfos::OpenTwitterWebsite);
}

std::string PublisherInfos::PublisherPageUrl() const {
  // The first match wins: the explicit address, then a search by name if there is no ID, then the
  // developer page. With ID 123 and no explicit address, the result is the host followed by
  // /store/apps/dev?id=123.
  if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
  if (AndroidPublisherID.empty()) return "market://search?q=pub:" + AndroidPublisherName;
  std::string url(kStoreWebHost);
  url.append("/store/apps/dev?id=").append(AndroidPublisherID);
  return url;
}

void PublisherInfos::GoToPublisherPage() {
  const std::string url = PublisherPageUrl();
  engine::LogInfo("Publisher Page:{}", url);
  PromotionClient::OpenMarketPage(url);
}

void PublisherInfos::OpenFacebookWebsite() {
  // An empty link makes the operation do nothing.
  if (!facebookWebsiteLink.empty()) engine::OpenAddress(facebookWebsiteLink);
}

void PublisherInfos::OpenTwitterWebsite() {
  if (!twitterWebsiteLink.empty()) engine::OpenAddress(twitterWebsiteLink);
}

void AppVersionAction::Describe(engine::Type<AppVersionAction>& type) {
  type.Base<engine::Component>()
      .Operation("VersionCode_1_Action", &AppVersionAction::VersionCode_1_Action)
      .Operation("VersionCode_2_Action", &AppVersionAction::VersionCode_2_Action);
}

void AppVersionAction::OnStart() { VersionAction::CheckAndInvoke(SetVersionActions()); }

// An entry added here runs at the next start on each installation whose key does not hold 1 yet.
std::vector<AppVersionAction::VersionAction> AppVersionAction::SetVersionActions() { return {}; }

std::string AppVersionAction::VersionAction::prefsKey() const {
  // Name 1.2 and code 7 give "VersionAction (1.2:7)". Two entries with the same pair share a key,
  // so only the first would run. Changing this format makes actions that already ran run again.
  return "VersionAction (" + versionName + ":" + versionCode + ")";
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
  const std::string key = prefsKey();
  if (Prefs().GetInt(key, 0) == 1) {
    engine::LogInfo("{} Has Been Invoke Addition Action", key);
    return;
  }
  // Stored first: an action that throws is not tried again.
  Prefs().SetInt(key, 1);
  engine::LogInfo("{} begin Invoke Addition Action", key);
  try {
    // Calling an empty std::function throws, hence the test. An entry without an action is still
    // marked as started.
    if (additionAction) additionAction();
  } catch (const std::exception& error) {
    // The exception stops here, so CheckAndInvoke goes on to the next entry.
    engine::LogError("{} exception Invoke Addition Action : {}", key, error.what());
    return;
  }
  engine::LogInfo("{} end Invoke Addition Action", key);
}

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& list) {
  for (const VersionAction& action : list) action.CheckAndInvokeVersionAction();
  engine::LogInfo("End VersionAction Checker");
}

}  // namespace game

// The store data on the facade's template (this game's page and the rate-me key; the publisher's page and links),
// and the runner of the once-per-version actions.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class AppInfos : public engine::Component {
 public:
  static void Describe(engine::Type<AppInfos>& type);

  /// The rate-me key holds 1.
  bool IsRatemeDisabled() const;
  void SetIsRatemeDisabled(bool disabled);
  void ResetRateme();
  /// Disables rate-me for good, then opens this game's store page.
  void ShowGameRatePage();
  /// `appMarkDetailUrl`, else the store page of the application identifier.
  std::string GetGameMarketUrl();
  static std::string GetBundleIdentifier();
  static std::string GetCurrentSceneName();

  std::string appMarkDetailUrl;
  std::string AndroidBundleID;
  std::string iOSAppID;  ///< Kept for the other store; nothing reads it.
  std::string ratemePrefsKey = "ratemeDisabled";
};

class PublisherInfos : public engine::Component {
 public:
  static void Describe(engine::Type<PublisherInfos>& type);

  void GoToPublisherPage();
  void OpenFacebookWebsite();
  void OpenTwitterWebsite();
  /// The publisher's page: `publisherMarkDetailUrl`, else a store search by name, else the store's developer page.
  std::string PublisherPageUrl() const;

  std::string publisherSupportEmail;  ///< Kept; nothing reads it.
  std::string publisherMarkDetailUrl;
  std::string AndroidPublisherID;
  std::string AndroidPublisherName;
  std::string iOSPubliserID;  ///< Kept for the other store; nothing reads it.
  std::string facebookWebsiteLink;
  std::string twitterWebsiteLink;

  /// The store's web address, whose developer pages list a publisher's games.
  static constexpr std::string_view kStoreWebHost = "https://play.google.com";
};

/// Runs each action of this game's versions once per installation.
class AppVersionAction : public engine::Component {
 public:
  struct VersionAction {
    std::string versionName;
    std::string versionCode;
    std::function<void()> additionAction;

    /// "VersionAction (<name>:<code>)": 1 once the action has been started.
    std::string prefsKey() const;
    void CheckAndInvokeVersionAction() const;
    static void CheckAndInvoke(const std::vector<VersionAction>& list);
  };

  static void Describe(engine::Type<AppVersionAction>& type);

  void OnStart() override;
  /// The actions of this game's versions; none so far.
  std::vector<VersionAction> SetVersionActions();
  void VersionCode_1_Action() {}
  void VersionCode_2_Action() {}
};

}  // namespace game

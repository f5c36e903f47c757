// The screen identifiers of the screen stack. Texts that show one (log lines, push requests, sorting the screen table)
// use the member's name.
#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class WidgetName : int32_t {
  None = 0,
  TopBar = 1,
  ShopPanle = 2,
  SettingPanel = 3,
  DailyPanel = 4,
  LevelSelectPanel = 5,
  FirstPurchasePanel = 6,
  FirstPurchaseTipPanel = 7,
  StuntPanel = 8,
  SubmitPanel = 9,
  HighScorePanel = 10,
  GeneraLeaderBoardPanel = 11,
  ModesSelectPanel = 12,
  DialogPanel = 13,
  AchievementPanel = 14,
  ScenePanel = 15,
  SpinPrizeWheelPanel = 16,
  OutletsPanel = 17,
  OutletsTipPanel = 18,
  PurchaseRemoveAdPanel = 19,
  PurchaseRemoveAdTipPanel = 20,
  PhotoPanel = 21,
  NewsPanel = 22,
  SpecialOfferScroll = 23,
  CompositeShops = 24,
  InfoContact = 25,
  GoldShopPanel = 26,
  UnlockAniamtion = 27,
};

/// The member's name; the number for a value that names no member.
std::string ToText(WidgetName id);

}  // namespace game

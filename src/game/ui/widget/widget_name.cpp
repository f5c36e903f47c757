/*
 * Pairs each listed screen id with a text name in the reflection registry and turns ids back into
 * text through that same registry. The screen manager uses the text in its log lines, and the
 * screen table sorts its rows by it.
 */
#include "game/ui/widget/widget_name.h"

#include "engine/reflect/type.h"

namespace game {
namespace {

// The pairs are written by hand, and each text is spelled exactly like its enumerator, as with
// "ShopPanle". An enumerator without a pair here shows up as a number in ToText. Changing a text
// also changes where its row lands in SortAlphabeticallyAtoZ.
engine::EnumRegistration<WidgetName> registration("WidgetName",
                                                  {{"None", WidgetName::None},
                                                   {"TopBar", WidgetName::TopBar},
                                                   {"ShopPanle", WidgetName::ShopPanle},
                                                   {"SettingPanel", WidgetName::SettingPanel},
                                                   {"DailyPanel", WidgetName::DailyPanel},
                                                   {"LevelSelectPanel", WidgetName::LevelSelectPanel},
                                                   {"FirstPurchasePanel", WidgetName::FirstPurchasePanel},
                                                   {"FirstPurchaseTipPanel", WidgetName::FirstPurchaseTipPanel},
                                                   {"StuntPanel", WidgetName::StuntPanel},
                                                   {"SubmitPanel", WidgetName::SubmitPanel},
                                                   {"HighScorePanel", WidgetName::HighScorePanel},
                                                   {"GeneraLeaderBoardPanel", WidgetName::GeneraLeaderBoardPanel},
                                                   {"ModesSelectPanel", WidgetName::ModesSelectPanel},
                                                   {"DialogPanel", WidgetName::DialogPanel},
                                                   {"AchievementPanel", WidgetName::AchievementPanel},
                                                   {"ScenePanel", WidgetName::ScenePanel},
                                                   {"SpinPrizeWheelPanel", WidgetName::SpinPrizeWheelPanel},
                                                   {"OutletsPanel", WidgetName::OutletsPanel},
                                                   {"OutletsTipPanel", WidgetName::OutletsTipPanel},
                                                   {"PurchaseRemoveAdPanel", WidgetName::PurchaseRemoveAdPanel},
                                                   {"PurchaseRemoveAdTipPanel", WidgetName::PurchaseRemoveAdTipPanel},
                                                   {"PhotoPanel", WidgetName::PhotoPanel},
                                                   {"NewsPanel", WidgetName::NewsPanel},
                                                   {"SpecialOfferScroll", WidgetName::SpecialOfferScroll},
                                                   {"CompositeShops", WidgetName::CompositeShops},
                                                   {"InfoContact", WidgetName::InfoContact},
                                                   {"GoldShopPanel", WidgetName::GoldShopPanel},
                                                   {"UnlockAniamtion", WidgetName::UnlockAniamtion}});

}  // namespace

std::string ToText(WidgetName id) {
  // The registry is asked by integer value, so the enumerator is widened first; the same value
  // serves as the fallback text.
  const auto value = static_cast<int64_t>(id);
  // The registration above is a global object, so a call made while another file's globals are
  // being initialised may come before it. The null check covers an enum that is not registered.
  if (const engine::EnumInfo* names = engine::FindEnum(typeid(WidgetName))) {
    if (const std::string* name = names->NameOf(value)) return *name;
  }
  // An id without a name still gives usable text: a value of 999 with no pair in the table yields
  // "999", so a log line can still tell which id was meant.
  return std::to_string(value);
}

}  // namespace game

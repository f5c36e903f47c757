// Links out of the game: a button that opens a store page, and the contact panel.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// On a button: a tap opens `url` in the store.
class OpenApp : public engine::Component {
 public:
  static void Describe(engine::Type<OpenApp>& type);

  /// The first time: joins the click list of the button on its object.
  void OnStart() override;
  /// Opens `url`; a store web address opens in its "market://" form.
  void OpenApplication();
  /// `url` as the store opens it: an address starting with "market" as it is, else with the store's web prefix
  /// replaced by "market://".
  static std::string StoreAddress(std::string_view url);

  /// The web address of the store's app pages.
  static constexpr std::string_view kStoreWebPrefix = "https://play.google.com/store/apps/";

  std::string url;

 private:
};

/// The contact panel ("InfoContact"), outside the screen stack.
class FillInfo : public engine::Component {
 public:
  static void Describe(engine::Type<FillInfo>& type);

  /// Opens the contact panel from its template.
  void OpenInfo();
  /// Puts the contact address on the clipboard.
  void CopyToBoard();
  void ClosePanel();

  engine::Ref<engine::Text> contactText;
};

}  // namespace game

/*
 * Sends the player from a button to a store page, and runs the contact panel: opening it, copying
 * its text and closing it. A tap reaches OpenApplication through a listener joined in OnStart, and
 * StoreAddress rewrites the address just before it goes to the platform. The contact panel is made
 * from a template, and ClosePanel chooses between leaving the screen stack and plain destruction.
 */
#include "game/ui/dialogs/app_links.h"

#include "engine/base/log.h"
#include "engine/platform/address.h"
#include "engine/platform/clipboard.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/ui/widget/widget.h"
#include "game/ui/widget/widget_manager.h"
#include "game/ui/widget/widget_name.h"

namespace game {
namespace {

engine::Registration<OpenApp> openAppRegistration("OpenApp");
engine::Registration<FillInfo> fillInfoRegistration("FillInfo");

}  // namespace

void OpenApp::Describe(engine::Type<OpenApp>& type) {
  type.Base<engine::Component>().Field("url", &OpenApp::url).Operation("OpenApplication", &OpenApp::OpenApplication);
}

void OpenApp::OnStart() {
  engine::Button* button = GetComponent<engine::Button>();
  if (!button) {
    engine::LogError("{}: OpenApp needs a Button on its object", sceneObject().Path());
    return;
  }
  // The listener holds a Ref instead of a bare this, so a click that comes after the component is
  // gone finds nothing and does nothing.
  button->onClick.AddListener([self = engine::Ref<OpenApp>(this)](const engine::Value&) {
    if (OpenApp* app = self.Get()) app->OpenApplication();
  });
}

std::string OpenApp::StoreAddress(std::string_view url) {
  if (url.starts_with("market")) return std::string(url);
  std::string address(url);
  for (auto at = address.find(kStoreWebPrefix); at != std::string::npos; at = address.find(kStoreWebPrefix, at)) {
    address.replace(at, kStoreWebPrefix.size(), "market://");
  }
  return address;
}

void OpenApp::OpenApplication() { engine::OpenAddress(StoreAddress(url)); }

void FillInfo::Describe(engine::Type<FillInfo>& type) {
  type.Base<engine::Component>()
      .Field("contactText", &FillInfo::contactText)
      .Operation("OpenInfo", &FillInfo::OpenInfo)
      .Operation("CopyToBoard", &FillInfo::CopyToBoard)
      .Operation("ClosePanel", &FillInfo::ClosePanel);
}

void FillInfo::OpenInfo() { world().InstantiateTemplate("InfoContact"); }

void FillInfo::CopyToBoard() {
  // Without a label the clipboard keeps what it had.
  if (engine::Text* text = contactText.Get()) engine::SetClipboardText(text->text);
}

void FillInfo::ClosePanel() {
  // Opened as a screen, it leaves the screen stack the way it came; opened on its own, it simply goes.
  WidgetManager* manager = WidgetManager::Instance();
  if (GetComponent<Widget>() != nullptr && manager != nullptr &&
      manager->GetWidget(WidgetName::InfoContact) != nullptr) {
    manager->Pop(WidgetName::InfoContact);
    // The top bar's tab lets go too, so that the next tap opens the panel again.
    world().notifications().Post("SetAllUnchoosed", this);
    return;
  }
  world().Destroy(&sceneObject());
}

}  // namespace game

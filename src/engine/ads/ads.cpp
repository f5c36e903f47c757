/*
 * Gives each world its own ad services and pumps their events. Ads::Of finds or makes a world's
 * entry, Configure sets the mode and key, and provider() builds the local network on first use
 * unless Use has set one. The receiver's OnFrame then delivers the queued events through that same
 * provider.
 */
#include <algorithm>
#include <utility>

#include "engine/ads/ad_provider.h"
#include "engine/ads/local_ad_provider.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
Registration<AdEventReceiver> receiverRegistration("AdEventReceiver");
EnumRegistration<AdBannerPosition> positionNames("AdBannerPosition", {{"Top", AdBannerPosition::Top},
                                                                      {"Bottom", AdBannerPosition::Bottom}});
}  // namespace

bool ParseAdMode(std::string_view text, AdMode* mode) {
  if (text == "local") {
    *mode = AdMode::Local;
  } else if (text == "no-fill") {
    *mode = AdMode::NoFill;
  } else if (text == "fail") {
    *mode = AdMode::Fail;
  } else {
    return false;
  }
  return true;
}

Ads& Ads::Of(World& world) {
  // One set a world, found by the world's address and forgotten when the world ends.
  static std::vector<std::pair<const World*, std::unique_ptr<Ads>>> all;
  for (auto& [owner, ads] : all) {
    if (owner == &world) return *ads;
  }
  auto ads = std::make_unique<Ads>();
  ads->world_ = &world;
  // Each entry sits behind its own pointer, so references already handed out survive growth of the
  // vector.
  all.emplace_back(&world, std::move(ads));
  const World* owner = &world;
  world.OnReset([owner] { std::erase_if(all, [owner](const auto& entry) { return entry.first == owner; }); });
  return *all.back().second;
}

void Ads::Configure(AdMode mode, std::string appKey) {
  // A mode change drops the provider along with the handlers set in its events; a new key alone
  // keeps both.
  if (provider_ && mode != mode_) provider_.reset();
  mode_ = mode;
  appKey_ = std::move(appKey);
}

AdProvider& Ads::provider() {
  if (!provider_) provider_ = std::make_unique<LocalAdProvider>(*world_, mode_);
  return *provider_;
}

void Ads::Use(std::unique_ptr<AdProvider> provider) { provider_ = std::move(provider); }

void AdEventReceiver::Describe(Type<AdEventReceiver>& type) { type.Base<Component>(); }

void AdEventReceiver::OnFrame() { Ads::Of(world()).provider().DeliverEvents(); }

}  // namespace engine

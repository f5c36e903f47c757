// Where and how large the house banner is shown; the facade copies the network banner's last choice into it.
#pragma once

namespace game {

enum class PromotBannerType { SmartBanner = 0, Banner = 1 };
enum class PromotBannerPosition { Top = 0, Botton = 1 };

struct PromotBannerShowOptions {
  PromotBannerShowOptions() = default;
  PromotBannerShowOptions(PromotBannerPosition position, PromotBannerType size) : Position(position), Size(size) {}
  bool operator==(const PromotBannerShowOptions&) const = default;

  PromotBannerPosition Position = PromotBannerPosition::Top;
  PromotBannerType Size = PromotBannerType::Banner;
};

}  // namespace game

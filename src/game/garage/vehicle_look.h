// A truck's look and driving values from its record: the applied (or previewed) paint and wheels go into the body
// and wheel materials of the model, and the upgrade level into the wheeled-vehicle controller's top speed and lock.
// It sits on the garage's display models and on the trucks of a level.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/core/data/records.h"

namespace game {

class PartyBus : public engine::Component {
 public:
  static void Describe(engine::Type<PartyBus>& type);

  /// Shows the applied paint and wheels and listens for the three surface notifications.
  void OnCreate() override;

  /// The open garage's truck `CarName` (so previews show), else the data set's.
  RecordRef<CarData> cardata();
  void FreashPartyBusSurface();
  void FreashPartyBusSurface_Temp_Color();
  void FreashPartyBusSurface_Temp_Wheel();
  void FreshPaint(const RecordRef<ItemData>& paintData);
  void FreshWheel(const RecordRef<ItemData>& wheelData);

  /// The content path of the texture "CarTex/<resouce>".
  static std::string TexturePath(std::string_view resouce);

  bool debugLog = false;
  std::string body = "Body";    ///< The body material's name; each model paints its own copy.
  std::string bodyTexture;      ///< The paint's resource now on the body.
  std::string wheel = "Wheel";  ///< The wheel material's name.
  std::string wheelTexture;
  std::string CarName = "car1";

 private:
  /// Puts the texture of `resouce` on this model's own copies of `material`; false when already there.
  bool ApplyTexture(const std::string& material, std::string& current, const std::string& resouce);

  RecordRef<CarData> _cardata;
};

}  // namespace game

#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

static Registration<Canvas> canvasRegistration("Canvas");
static Registration<Image> imageRegistration("Image");

void Canvas::Describe(Type<Canvas>& type) { type.Base<Component>().Field("sortingOrder", &Canvas::sortingOrder); }

void Image::Describe(Type<Image>& type) {
  type.Base<Component>()
      .Field("color", &Image::color)
      .Field("sprite", &Image::sprite)
      .Field("fillAmount", &Image::fillAmount)
      .Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace engine

#include "game/ui/widgets/reward/text_number_change_anim.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/time/time_manager.h"

namespace game {
namespace {

// Toward zero, as a count shows it; out of range clamps rather than being undefined.
int Truncate(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string WithoutHead(std::string text, const std::string& head) {
  if (head.empty()) return text;
  for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at)) text.erase(at, head.size());
  return text;
}

}  // namespace

void TextNumberChangeAnim::ChangeNumber(engine::Text* text, int oldNumber, int targetNumber, float changeTime,
                                        const std::string& headStr, std::function<void()> callback) {
  if (!text) return;
  text->text = headStr + engine::ToText(oldNumber);
  text->StartRoutine(DoAnim(text, oldNumber, targetNumber, changeTime, headStr, std::move(callback)));
}

void TextNumberChangeAnim::ChangeNumber(engine::Text* text, int targetNumber, float changeTime,
                                        const std::string& headStr, std::function<void()> callback) {
  if (!text) return;
  int oldNumber = 0;
  if (!engine::ParseInt(WithoutHead(text->text, headStr), oldNumber)) {
    engine::LogWarning("{}: \"{}\" holds no number to count from; counting from 0", text->Component::Describe(),
                       text->text);
  }
  ChangeNumber(text, oldNumber, targetNumber, changeTime, headStr, std::move(callback));
}

engine::Routine TextNumberChangeAnim::DoAnim(engine::Text* numberText, int from, int to, float time,
                                             std::string headStr, std::function<void()> callback) {
  // A routine owned by something else than the text ends quietly when the text goes.
  const engine::Ref<engine::Text> shown(numberText);
  const engine::Time& clock = numberText->world().time();
  // The difference is taken exactly before it becomes a float, as the count has always done.
  const auto change = static_cast<float>(static_cast<int64_t>(to) - from);
  float elapsed = 0;
  while (elapsed <= time) {
    elapsed += TimeManager::scale() != 0 ? clock.deltaTime() : clock.unscaledDeltaTime();
    // A time of 0 shows the target at once rather than dividing by it.
    const float progress = time > 0 ? elapsed / time : 1.0f;
    shown->text = headStr + engine::ToText(Truncate(static_cast<float>(from) + progress * change));
    co_await engine::NextFrame();
    if (!shown) co_return;
  }
  shown->text = headStr + engine::ToText(to);
  if (callback) callback();
}

}  // namespace game

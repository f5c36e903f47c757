#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/rewards/lottery/lottery_control.h"

namespace game {
namespace {

engine::Registration<LotteryAxisMoveControl> stripRegistration("LotteryAxisMoveControl");
engine::Registration<LotteryFrameMoveControl> frameRegistration("LotteryFrameMoveControl");
engine::EnumRegistration<LotteryAxisMoveControl::MoveDirection> directions(
    "MoveDirection", {{"LeftToRight", LotteryAxisMoveControl::MoveDirection::LeftToRight},
                      {"RightToLeft", LotteryAxisMoveControl::MoveDirection::RightToLeft},
                      {"BottomToTop", LotteryAxisMoveControl::MoveDirection::BottomToTop},
                      {"TopToBottom", LotteryAxisMoveControl::MoveDirection::TopToBottom}});

/// The cell whose world position is nearest `target`; the lower index on a tie, -1 without cells.
int Nearest(const std::vector<engine::Ref<LotteryBaseElement>>& items, engine::Vec3 target) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < items.size(); ++i) {
    const LotteryBaseElement* cell = items[i].Get();
    if (!cell) continue;
    const float distance = glm::length(cell->transform().position() - target);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace

// --- LotteryAxisMoveControl ---

void LotteryAxisMoveControl::Describe(engine::Type<LotteryAxisMoveControl>& type) {
  type.Base<LotteryBaseControl>()
      .Field("moveDirection", &LotteryAxisMoveControl::moveDirection)
      .Field("axisMoveRoot", &LotteryAxisMoveControl::axisMoveRoot)
      .Field("centerPivot", &LotteryAxisMoveControl::centerPivot)
      .Field("minLimit", &LotteryAxisMoveControl::minLimit)
      .Field("maxLimit", &LotteryAxisMoveControl::maxLimit)
      .Field("tempPivot", &LotteryAxisMoveControl::tempPivot)
      .Field("elementOffset", &LotteryAxisMoveControl::elementOffset)
      .Field("additionRoundCount", &LotteryAxisMoveControl::additionRoundCount)
      .Field("keepClampItemPosition", &LotteryAxisMoveControl::keepClampItemPosition)
      .Operation("ClampItemPositions", &LotteryAxisMoveControl::ClampItemPositions);
}

void LotteryAxisMoveControl::SetAxis(engine::Transform& t, float value) const {
  engine::Vec3 at = t.localPosition();
  (Horizontal() ? at.x : at.y) = value;
  t.SetLocalPosition(at);
}

void LotteryAxisMoveControl::AdjustAxis(engine::Transform& t, float by) const {
  SetAxis(t, Axis(t.localPosition()) + by);
}

void LotteryAxisMoveControl::OnStart() {
  if (tempPivot || !centerPivot) return;
  engine::SceneObject* made = world().CreateObject("LotteryAxisMoveControl_TempPivot");
  made->transform().SetParent(centerPivot->parent(), false);
  tempPivot = &made->transform();
  SetAxis(*tempPivot, 0);
}

void LotteryAxisMoveControl::ApplyLayout() {
  const int n = CellCount();
  const float limit = std::abs(elementOffset * static_cast<float>((1 - n) / 2));
  if (minLimit) SetAxis(*minLimit, -limit);
  if (maxLimit) SetAxis(*maxLimit, limit);
  for (int i = 0; i < n; ++i) {
    if (engine::Transform* cell = CellTransform(i)) SetAxis(*cell, -Sigma() * static_cast<float>(i) * elementOffset);
  }
  ClampItemPositions();
}

void LotteryAxisMoveControl::ClampItemPositions() {
  const int n = CellCount();
  if (n == 0 || !tempPivot || !centerPivot || !minLimit || !maxLimit) return;
  SetAxis(*tempPivot, Sigma() * elementOffset);
  const float step = std::abs(Axis(tempPivot->position()) - Axis(centerPivot->position()));
  const float worldWrap = step * static_cast<float>(n);
  const float localWrap = std::abs(elementOffset * static_cast<float>(n));
  const float lo = Axis(minLimit->position());
  const float hi = Axis(maxLimit->position());
  if (worldWrap <= 0) return;
  for (int i = 0; i < n; ++i) {
    engine::Transform* cell = CellTransform(i);
    if (!cell) continue;
    const float p = Axis(cell->position());
    if (p > hi) {
      if (p - hi > worldWrap) AdjustAxis(*cell, -localWrap * std::floor((p - hi) / worldWrap));
      if (Axis(cell->position()) - worldWrap >= lo) AdjustAxis(*cell, -localWrap);
    } else if (p < lo) {
      if (lo - p > worldWrap) AdjustAxis(*cell, localWrap * std::floor((lo - p) / worldWrap));
      if (Axis(cell->position()) + worldWrap <= hi) AdjustAxis(*cell, localWrap);
    }
  }
}

int LotteryAxisMoveControl::GetNearstItems(const engine::Transform& target) const {
  return Nearest(items, target.position());
}

int LotteryAxisMoveControl::GetCurrentPointElementIndex() const {
  return centerPivot ? GetNearstItems(*centerPivot) : -1;
}

void LotteryAxisMoveControl::ExcuteAction() {
  engine::Transform* root = axisMoveRoot.Get();
  const int n = CellCount();
  if (!root || n == 0) {
    BeginAction();
    Finish();
    return;
  }
  // The cell under the pointer stays there while the strip is laid out again.
  SetAxis(*root, Sigma() * static_cast<float>(std::max(GetCurrentPointElementIndex(), 0)) * elementOffset);
  ApplyLayout();
  BeginAction();
  const float target = Sigma() * elementOffset * static_cast<float>(targetElementIndex + additionRoundCount * n);
  engine::Ref<engine::Transform> rootRef(root);
  engine::Tween tween = world().tweens().To<float>(
      *this, [this, rootRef] { return rootRef ? Axis(rootRef->localPosition()) : 0.0f; },
      [this, rootRef](float value) {
        if (engine::Transform* moved = rootRef.Get()) SetAxis(*moved, value);
        ClampItemPositions();
      },
      target, duration);
  SetEase(tween);
  tween.OnComplete([self = engine::Ref<LotteryAxisMoveControl>(this)] {
    if (LotteryAxisMoveControl* strip = self.Get()) strip->Finish();
  });
}

void LotteryAxisMoveControl::OnFrame() {
  LotteryBaseControl::OnFrame();
  if (keepClampItemPosition) ClampItemPositions();
}

// --- LotteryFrameMoveControl ---

void LotteryFrameMoveControl::Describe(engine::Type<LotteryFrameMoveControl>& type) {
  type.Base<LotteryBaseControl>()
      .Field("itemPositionParents", &LotteryFrameMoveControl::itemPositionParents)
      .Field("itemPositions", &LotteryFrameMoveControl::itemPositions)
      .Field("clockwise", &LotteryFrameMoveControl::clockwise)
      .Field("frameShowTweenDuration", &LotteryFrameMoveControl::frameShowTweenDuration)
      .Field("frameHideTweenDuration", &LotteryFrameMoveControl::frameHideTweenDuration)
      .Field("frameCanvasGroup", &LotteryFrameMoveControl::frameCanvasGroup)
      .Field("skipUnavailableItems", &LotteryFrameMoveControl::skipUnavailableItems)
      .Field("additionRoundCount", &LotteryFrameMoveControl::additionRoundCount)
      .Operation("GetItemPositions", &LotteryFrameMoveControl::GetItemPositions);
}

void LotteryFrameMoveControl::OnStart() {
  for (const auto& parent : itemPositionParents) {
    if (engine::Transform* slots = parent.Get()) slots->sceneObject().SetActive(false);
  }
  if (engine::CanvasGroup* frame = frameCanvasGroup.Get()) frame->alpha = 0;
}

void LotteryFrameMoveControl::GetItemPositions() {
  itemPositions.clear();
  for (const auto& parent : itemPositionParents) {
    engine::Transform* slots = parent.Get();
    if (!slots) continue;
    for (int i = 0; i < slots->childCount(); ++i) itemPositions.emplace_back(slots->GetChild(i));
  }
}

void LotteryFrameMoveControl::ApplyLayout() {
  const size_t count = std::min(items.size(), itemPositions.size());
  for (size_t i = 0; i < count; ++i) {
    engine::Transform* slot = itemPositions[i].Get();
    engine::Transform* cell = CellTransform(static_cast<int>(i));
    if (slot && cell) cell->SetPositionAndRotation(slot->position(), slot->rotation());
  }
}

int LotteryFrameMoveControl::ClampElementIndex(int index) const {
  const int n = CellCount();
  return n == 0 ? 0 : ((index % n) + n) % n;
}

int LotteryFrameMoveControl::GetCurrentPointElementIndex() const {
  return frameCanvasGroup ? Nearest(items, frameCanvasGroup->transform().position()) : -1;
}

void LotteryFrameMoveControl::FadeFrame(float end, float seconds, std::function<void()> completion) {
  engine::CanvasGroup* frame = frameCanvasGroup.Get();
  // The running fade stops without its completion: only the newest fade goes on.
  world().tweens().KillById(engine::TweenId(static_cast<int64_t>(fadeId_)));
  ++fadeId_;
  if (!frame || seconds <= 0) {
    if (frame) frame->alpha = end;
    if (completion) completion();
    return;
  }
  engine::Ref<engine::CanvasGroup> group(frame);
  world()
      .tweens()
      .To<float>(
          *this, [group] { return group ? group->alpha : 0.0f; },
          [group](float value) {
            if (engine::CanvasGroup* g = group.Get()) g->alpha = value;
          },
          end, seconds)
      .SetId(engine::TweenId(static_cast<int64_t>(fadeId_)))
      .OnComplete(std::move(completion));
}

void LotteryFrameMoveControl::HideFrame(std::function<void()> completion) {
  FadeFrame(0, frameHideTweenDuration, std::move(completion));
}

void LotteryFrameMoveControl::ShowFrame(int index, std::function<void()> completion) {
  const int n = CellCount();
  engine::Transform* cell = CellTransform(index);
  if (frameCanvasGroup && cell) {
    frameCanvasGroup->transform().SetPositionAndRotation(cell->position(), cell->rotation());
  }
  if (n > 0) {
    if (LotteryBaseElement* before = items[static_cast<size_t>(ClampElementIndex(index + n - 1))].Get()) {
      before->SetChoose(false);
    }
    if (LotteryBaseElement* now = index >= 0 && index < n ? items[static_cast<size_t>(index)].Get() : nullptr) {
      now->SetChoose(true);
    }
  }
  FadeFrame(1, frameShowTweenDuration, std::move(completion));
}

void LotteryFrameMoveControl::ExcuteAction() {
  BeginAction();
  const int n = CellCount();
  if (n == 0) {
    Finish();
    return;
  }
  const int current = std::max(GetCurrentPointElementIndex(), 0);
  preValue = current;
  targetValue = targetElementIndex + additionRoundCount * n * moveDirection();
  // The hops alone drive the frame: a second loop would finish the spin twice.
  ShowFrame(ClampElementIndex(current));
  CheckChangeElement();
}

void LotteryFrameMoveControl::CheckChangeElement() {
  if (preValue < targetValue) {
    ++preValue;
    int index = ClampElementIndex(preValue);
    if (skipUnavailableItems) {
      LotteryBaseElement* cell = items[static_cast<size_t>(index)].Get();
      if (cell && !cell->isAvailable) {
        ++preValue;
        index = ClampElementIndex(preValue);
      }
    }
    const float share = targetValue != 0 ? static_cast<float>(preValue) / static_cast<float>(targetValue) : 0.0f;
    // An empty curve pauses nothing between hops.
    tempDuration = tweenAnimationCurve.keys.empty() ? 0 : duration * tweenAnimationCurve.ToEase().Evaluate(share);
    engine::Ref<LotteryFrameMoveControl> self(this);
    HideFrame([self, index] {
      LotteryFrameMoveControl* frame = self.Get();
      if (!frame) return;
      frame->ShowFrame(index, [self] {
        LotteryFrameMoveControl* shown = self.Get();
        if (!shown) return;
        shown->world()
            .tweens()
            .DelayedCall(
                shown->tempDuration,
                [self] {
                  if (LotteryFrameMoveControl* next = self.Get()) next->CheckChangeElement();
                },
                *shown)
            .SetUnscaled();
      });
    });
    return;
  }
  engine::Ref<LotteryFrameMoveControl> self(this);
  HideFrame([self] {
    if (LotteryFrameMoveControl* frame = self.Get()) frame->Finish();
  });
}

}  // namespace game

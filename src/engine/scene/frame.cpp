// The frame loop.

#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/internal/world_internal.h"
#include "engine/storage/preferences.h"

namespace engine {

std::vector<SceneObject*> World::RootObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& scene : scenes_) roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
  roots.insert(roots.end(), persistent_->roots_.begin(), persistent_->roots_.end());
  return roots;
}

std::vector<SceneObject*> World::ActiveObjects() const {
  std::vector<SceneObject*> objects;
  ForEachActiveObject([&objects](SceneObject& object) { objects.push_back(&object); });
  return objects;
}

void World::CollectComponents(std::vector<ObjectHandle>& out) const {
  ForEachActiveObject([&out](SceneObject& object) {
    for (const auto& component : object.components_) out.push_back(component->handle());
  });
}

const std::vector<ObjectHandle>& World::PassComponents(int pass) {
  if (passesVersion_ != structureVersion_) {
    for (auto& list : passComponents_) list.clear();
    ForEachActiveObject([this](SceneObject& object) {
      for (const auto& component : object.components_) {
        const uint8_t callbacks = component->callbacks_;
        for (size_t i = 0; i < passComponents_.size(); ++i) {
          if (callbacks & (1u << i)) passComponents_[i].push_back(component->handle());
        }
      }
    });
    passesVersion_ = structureVersion_;
  }
  return passComponents_[static_cast<size_t>(pass)];
}

// `pass` is the bit of ComponentCallbacks, counted from 0.
template <class F>
void World::RunPass(int pass, std::string_view what, F call) {
  // A copy: callbacks may change the hierarchy, and what they make gets its first callbacks in the next pass.
  std::vector<ObjectHandle> components;
  components.swap(running_);
  const std::vector<ObjectHandle>& list = PassComponents(pass);
  components.assign(list.begin(), list.end());
  for (ObjectHandle handle : components) {
    auto* component = static_cast<Component*>(objects_.Find(handle));
    if (!component || !component->live_ || !component->started_ || component->destroying_) continue;
    Call(component, what, [component, &call] { call(*component); });
  }
  running_.swap(components);
}

void World::SetEditing() {
  editing_ = true;
  time_.SetTimeScale(0);
}

void World::RunEditorFrame() {
  std::vector<ObjectHandle> components;
  CollectComponents(components);
  for (ObjectHandle handle : components) {
    auto* component = static_cast<Component*>(objects_.Find(handle));
    if (!component || !component->enabled_ || component->destroying_) continue;
    Call(component, "OnEditorFrame", [component] { component->OnEditorFrame(); });
  }
}

void World::RunStarts() {
  for (int round = 0; round < 100 && !pendingStarts_.empty(); ++round) {
    std::vector<ObjectHandle> starting;
    starting.swap(pendingStarts_);
    for (ObjectHandle handle : starting) {
      auto* component = static_cast<Component*>(objects_.Find(handle));
      if (!component) continue;
      component->startQueued_ = false;
      if (!component->live_ || component->started_ || component->destroying_) continue;
      component->started_ = true;
      Call(component, "OnStart", [component] { component->OnStart(); });
    }
  }
}

void World::RunSystems(FramePhase phase) {
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase || !systems_[i].step) continue;
    auto step = systems_[i].step;  // a system may add or remove systems
    Call(nullptr, "engine system", step);
  }
  std::erase_if(systems_, [](const System& system) { return !system.step; });
}

void World::Frame(double realDeltaSeconds) {
  inFrame_ = true;
  // A frame of a paused application (a full-screen ad drawn over the game) passes no game or unscaled time, as on a
  // device whose game loop stands still meanwhile.
  double unscaled = paused_ ? 0.0 : std::max(0.0, realDeltaSeconds);
  ++time_.frameCount_;
  time_.unscaledDeltaTime_ = unscaled;
  time_.unscaledTime_ += unscaled;
  time_.deltaTime_ = std::min(unscaled, static_cast<double>(time_.maximumDeltaTime())) * time_.timeScale_;
  time_.time_ += time_.deltaTime_;
  // The game's real time stands still with the rest while paused, so that waits in real seconds (a countdown) do not
  // run out behind a full-screen ad.
  const double clockNow = clock().RealSeconds();
  if (paused_) startReal_ += clockNow - lastClockReading_;
  lastClockReading_ = clockNow;
  time_.realtime_ = clockNow - startReal_;

  RunStarts();
  constexpr double kStep = 0.02;
  time_.fixedAccumulator_ += time_.deltaTime_;
  while (time_.fixedAccumulator_ + 1e-9 >= kStep) {
    time_.fixedAccumulator_ -= kStep;
    time_.fixedTime_ += kStep;
    time_.inPhysicsStep_ = true;
    RunPass(0, "OnPhysicsStep", [](Component& component) { component.OnPhysicsStep(); });
    RunSystems(FramePhase::AfterPhysicsStep);
    time_.inPhysicsStep_ = false;
    RunStarts();
  }
  time_.fixedAccumulator_ = std::max(0.0, time_.fixedAccumulator_);
  RunSystems(FramePhase::BeforeFrame);
  RunStarts();
  RunPass(1, "OnFrame", [](Component& component) { component.OnFrame(); });
  ResumeRoutines(false);
  RunDeferredCalls();
  RunSystems(FramePhase::AfterFrame);
  RunPass(2, "OnLateFrame", [](Component& component) { component.OnLateFrame(); });
  RunSystems(FramePhase::AfterLateFrame);
  RunSystems(FramePhase::Draw);
  RunPass(3, "OnOverlay", [](Component& component) { component.OnOverlay(); });
  ResumeRoutines(true);
  RunSystems(FramePhase::EndOfFrame);

  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].time <= time_.time_) {
      if (Object* target = objects_.Find(delayedDestroys_[i].target)) Destroy(target);
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  ProcessSceneLoads();
  ProcessDestroys();
  EmptyGraveyard();
  // Every write of this frame lands together, or none does (the store logs a failure itself).
  if (services_.preferences) services_.preferences->Commit(nullptr);
  inFrame_ = false;
}

}  // namespace engine

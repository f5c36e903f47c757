/*
 * Keeps one static list of the enabled anchors: OnEnable appends to it, OnDisable erases from it,
 * and the lookups read it instead of walking the scene. GetFWindow asks GetFinalPosition first and
 * only then searches the current world by name. As the list is static it would outlive a world, so
 * enabling an anchor also makes sure that its world's reset empties the list.
 */
#include "game/ui/widgets/reward/final_position.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {
namespace {

using Type = FinalPosition::PositionType;

engine::Registration<FinalPosition> registration("FinalPosition");
engine::EnumRegistration<Type> positionTypes("PositionType", {{"Money", Type::Money},
                                                              {"Gold", Type::Gold},
                                                              {"Hp", Type::Hp},
                                                              {"LevelTime", Type::LevelTime},
                                                              {"ChallengeTime", Type::ChallengeTime},
                                                              {"Score", Type::Score},
                                                              {"Bullet", Type::Bullet},
                                                              {"Gun", Type::Gun},
                                                              {"None", Type::None},
                                                              {"Oil", Type::Oil},
                                                              {"FWindow", Type::FWindow},
                                                              {"CheckPoints", Type::CheckPoints}});

// The world whose reset hook is already registered, compared by address only. The hook sets it
// back to null, so a later world registers its own hook even if it lands on the same address.
engine::World* resetWith = nullptr;

}  // namespace

void FinalPosition::Describe(engine::Type<FinalPosition>& type) {
  type.Base<engine::Component>().Field("positionType", &FinalPosition::positionType);
}

void FinalPosition::OnEnable() {
  if (resetWith != &world()) {
    resetWith = &world();
    world().OnReset([] {
      positionList.clear();
      resetWith = nullptr;
    });
  }
  const engine::Ref<FinalPosition> self(this);
  // An anchor is listed at most once, so one erase in OnDisable removes it.
  if (std::ranges::find(positionList, self) == positionList.end()) positionList.push_back(self);
}

void FinalPosition::OnDisable() {
  const engine::Ref<FinalPosition> self(this);
  std::erase(positionList, self);
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType positionType) {
  // Searched from the back: with Gold anchors A and then B enabled, B is found, and A again once B
  // is disabled. References that no longer resolve are skipped.
  for (auto it = positionList.rbegin(); it != positionList.rend(); ++it) {
    if (FinalPosition* anchor = it->Get(); anchor && anchor->positionType == positionType) return anchor;
  }
  return nullptr;
}

engine::Transform* FinalPosition::GetFWindow() {
  if (FinalPosition* anchor = GetFinalPosition(PositionType::FWindow)) return &anchor->transform();
  engine::World* world = engine::World::CurrentOrNull();
  engine::SceneObject* named = world ? world->Find("FWindow") : nullptr;
  return named ? &named->transform() : nullptr;
}

}  // namespace game

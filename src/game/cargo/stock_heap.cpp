/*
 * Shrinks ore pieces out of sight and switches the heap's colliders, both in answer to
 * notifications. StartPointStockHeap subscribes at creation; its load notes go to ToggleCollider,
 * and ShowOres goes through HideStockHeapOres to getCloseTransform, which picks one piece at a
 * time. A piece counts as hidden when its scale is zero, so the scale itself is the record of what
 * has been scooped and no separate list is kept. StockHeapCollider does the same switching for its
 * own collider list under two other notes.
 */
#include "game/cargo/stock_heap.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/level/car_park_game_rule.h"

namespace game {

namespace {
engine::Registration<StartPointStockHeap> heapRegistration("StartPointStockHeap");
engine::Registration<StockHeapCollider> heapColliderRegistration("StockHeapCollider");

using NoteHandler = void (StartPointStockHeap::*)(const engine::Notification&);
using ColliderNoteHandler = void (StockHeapCollider::*)(const engine::Notification&);

// Compares the squared length of the scale with a tiny limit instead of testing for exact zero: a
// full-size piece gives 3, a hidden one 0. Code that hides pieces in another way would not be
// noticed here.
bool IsHidden(const engine::Transform& piece) {
  const engine::Vec3 scale = piece.localScale();
  return glm::dot(scale, scale) < 1e-10f;
}
}  // namespace

// --- StartPointStockHeap ---

void StartPointStockHeap::Describe(engine::Type<StartPointStockHeap>& type) {
  type.Base<engine::Component>()
      .Field("OreParent", &StartPointStockHeap::OreParent)
      .Field("oreList", &StartPointStockHeap::oreList)
      .Field("loadPositionParent", &StartPointStockHeap::loadPositionParent)
      .Field("loadPositionList", &StartPointStockHeap::loadPositionList)
      .Field("stockHeapMeshColliderList", &StartPointStockHeap::stockHeapMeshColliderList)
      .Operation("LoadObject", static_cast<NoteHandler>(&StartPointStockHeap::LoadObject))
      .Operation("EndLoaderLoad", static_cast<NoteHandler>(&StartPointStockHeap::EndLoaderLoad))
      .Operation("ShowOres", static_cast<NoteHandler>(&StartPointStockHeap::ShowOres))
      .Operation("CheckLoadPosition", static_cast<NoteHandler>(&StartPointStockHeap::CheckLoadPosition))
      .Operation("ToggleCollider", &StartPointStockHeap::ToggleCollider)
      .Operation("GetOreList", &StartPointStockHeap::GetOreList);
}

// Each name must also be listed as an operation in Describe, with the signature that takes a note.
void StartPointStockHeap::OnCreate() {
  engine::NotificationCenter& notes = world().notifications();
  notes.AddObserver(*this, "LoadObject");
  notes.AddObserver(*this, "EndLoaderLoad");
  notes.AddObserver(*this, "CheckLoadPosition");
  notes.AddObserver(*this, "ShowOres");
}

void StartPointStockHeap::LoadObject(const engine::Notification&) { ToggleCollider(false); }

void StartPointStockHeap::EndLoaderLoad(const engine::Notification&) { ToggleCollider(true); }

// Despite its name this hides ore: the five visible pieces nearest the loader go at each note.
// Without a referee or a loader nothing changes.
void StartPointStockHeap::ShowOres(const engine::Notification&) {
  const CarParkGameRule* referee = CarParkGameRule::single.Get();
  const engine::WheelVehicle* loader = referee ? referee->userLoader.Get() : nullptr;
  if (loader) HideStockHeapOres(&loader->transform(), 5);
}

// Shrinks all the load position markers to zero; nothing in this class brings them back.
void StartPointStockHeap::CheckLoadPosition(const engine::Notification&) {
  for (const auto& marker : loadPositionList) {
    if (marker) marker->SetLocalScale({0, 0, 0});
  }
}

// Sets the given state rather than flipping it, so a repeated note does no harm. Empty references
// in the list are skipped.
void StartPointStockHeap::ToggleCollider(bool targetFlag) {
  for (const auto& collider : stockHeapMeshColliderList) {
    if (collider) collider->SetEnabled(targetFlag);
  }
}

// Each pass searches again and relies on the piece hidden before being passed over; without the
// true argument every pass would find the same one. With pieces at distances 1, 2 and 4 and a
// count of 2, those at 1 and 2 vanish. When fewer are left than asked for, the remaining passes do
// nothing.
void StartPointStockHeap::HideStockHeapOres(const engine::Transform* targetPosition, int targetCount) {
  for (int i = 0; i < targetCount; ++i) {
    if (engine::Transform* piece = getCloseTransform(oreList, targetPosition, true)) piece->SetLocalScale({0, 0, 0});
  }
}

engine::Transform* StartPointStockHeap::getCloseTransform(const std::vector<engine::Ref<engine::Transform>>& array,
                                                          const engine::Transform* targetPosition,
                                                          bool ignoreHideObject) {
  if (!targetPosition) return nullptr;
  const engine::Vec3 target = targetPosition->position();
  engine::Transform* closest = nullptr;
  float best = 0;
  for (const auto& entry : array) {
    engine::Transform* piece = entry.Get();
    if (!piece || (ignoreHideObject && IsHidden(*piece))) continue;
    const float distance = glm::length(piece->position() - target);
    // The first candidate is taken whatever its distance, so the starting 0 in best is never
    // compared. Distances 4, 2, 2 give the second piece, as an equal one does not replace it.
    if (!closest || distance < best) {
      closest = piece;
      best = distance;
    }
  }
  return closest;
}

// Takes direct children only and does not empty the list first, so a second run lists each piece
// twice. Hiding still works then, because both entries point to the same piece and its scale rules
// out both.
void StartPointStockHeap::GetOreList() {
  const engine::Transform* parent = OreParent.Get();
  if (!parent) return;
  for (engine::Transform* child : parent->children()) oreList.emplace_back(child);
}

// --- StockHeapCollider ---

void StockHeapCollider::Describe(engine::Type<StockHeapCollider>& type) {
  type.Base<engine::Component>()
      .Field("stockHeapColliderList", &StockHeapCollider::stockHeapColliderList)
      .Operation("HideCollider", static_cast<ColliderNoteHandler>(&StockHeapCollider::HideCollider))
      .Operation("ShowCollider", static_cast<ColliderNoteHandler>(&StockHeapCollider::ShowCollider))
      .Operation("ToggleCollider", &StockHeapCollider::ToggleCollider);
}

// These notes are separate from LoadObject and EndLoaderLoad, so the two collider lists can be
// switched independently.
void StockHeapCollider::OnCreate() {
  world().notifications().AddObserver(*this, "HideCollider");
  world().notifications().AddObserver(*this, "ShowCollider");
}

void StockHeapCollider::HideCollider(const engine::Notification&) { ToggleCollider(false); }

void StockHeapCollider::ShowCollider(const engine::Notification&) { ToggleCollider(true); }

void StockHeapCollider::ToggleCollider(bool targetFlag) {
  for (const auto& collider : stockHeapColliderList) {
    if (collider) collider->SetEnabled(targetFlag);
  }
}

}  // namespace game

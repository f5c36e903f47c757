/*
 * Runs the UI of one world: it lays out the canvases, passes finger and key events to handlers,
 * and draws the graphics. Layout sizes the root canvases and walks their trees from the parents
 * down; Collect then flattens what is active into sorted groups of elements, each with the clip,
 * alpha and tap blocking it inherits. Draw reads those groups front to back of the list, and
 * Raycast reads them from the end, so what is drawn last is hit first. The elements hold handles,
 * which are looked up again at each use because callbacks may destroy objects in between.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mesh.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Pixels a finger moves before a press becomes a drag.
constexpr float kDragThreshold = 10;
// A negative size stands for no clip. A size of zero cannot, since it is what two clips that do
// not meet leave over.
constexpr Rect kNoClip{{0, 0}, {-1, -1}};

bool HasClip(const Rect& clip) { return clip.size.x >= 0; }

Rect Clip(const Rect& a, const Rect& b) {
  if (!HasClip(a)) return b;
  if (!HasClip(b)) return a;
  return a.Intersect(b);
}

// Red goes in the lowest byte and alpha in the highest: opaque red gives 0xFF0000FF, and a channel
// of 0.5 becomes 127.5, rounded to 128.
uint32_t Pack(Color c) {
  auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return channel(c.r) | (channel(c.g) << 8) | (channel(c.b) << 16) | (channel(c.a) << 24);
}

// Whether a zero scale on the object or above it hides it.
bool ZeroScaled(const SceneObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    Vec3 scale = at->localScale();
    if (scale.x == 0 || scale.y == 0) return true;
  }
  return false;
}

}  // namespace

// Inverts the x and y part of the matrix by hand and leaves z out. With a scale of 2 and the
// origin at (100, 50), the point (110, 60) is 10 pixels away on both axes, the determinant is 4,
// and the result is (5, 5).
std::optional<Vec2> ScreenToLocal(const Transform& rect, Vec2 screenPoint) {
  if (ZeroScaled(rect.sceneObject())) return std::nullopt;
  const Mat4& m = rect.localToWorldMatrix();
  float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
  float determinant = a * d - b * c;
  // A rectangle turned edge-on flattens to a line, which has no inverse, so no local point exists.
  if (std::abs(determinant) < 1e-12f || !std::isfinite(determinant)) return std::nullopt;
  Vec2 p = screenPoint - Vec2(m[3][0], m[3][1]);
  return Vec2((d * p.x - b * p.y) / determinant, (-c * p.x + a * p.y) / determinant);
}

namespace {
// The systems are held by pointer so that references given out by UiSystem::Of stay valid when the
// list grows.
std::vector<std::pair<const World*, std::unique_ptr<UiSystem>>>& AllSystems() {
  static std::vector<std::pair<const World*, std::unique_ptr<UiSystem>>> all;
  return all;
}
}  // namespace

UiSystem& UiSystem::Of(World& world) {
  if (UiSystem* found = Find(world)) return *found;
  auto made = std::make_unique<UiSystem>(world);
  UiSystem& system = *made;
  AllSystems().emplace_back(&world, std::move(made));
  const World* owner = &world;
  // Resetting the world destroys its system. The callback keeps only the address and compares it,
  // without reading the world through it.
  world.OnReset([owner] { std::erase_if(AllSystems(), [owner](const auto& entry) { return entry.first == owner; }); });
  return system;
}

UiSystem* UiSystem::Find(World& world) {
  for (auto& [owner, system] : AllSystems()) {
    if (owner == &world) return system.get();
  }
  return nullptr;
}

UiSystem::UiSystem(World& world) : world_(world) {
  systems_.push_back(world.AddSystem(FramePhase::AfterFrame, [this] { Frame(); }));
  // The second layout takes in what input handlers and other code changed after the one in Frame,
  // and collects the groups again.
  systems_.push_back(world.AddSystem(FramePhase::AfterLateFrame, [this] { Layout(); }));
  Renderer::Of(world).SetUiSource([this](UiBatch& batch, Vec2 pixels) { Draw(batch, pixels); });
  // So that the keyboard and the pointer forget each frame's presses from now on.
  Keyboard::Of(world);
  Pointer::Of(world);
}

UiSystem::~UiSystem() = default;

Vec2 UiSystem::screenSize() const {
  // The override counts only when both its sides are above 0.
  if (screenOverride_.x > 0 && screenOverride_.y > 0) return screenOverride_;
  return Renderer::Of(world_).screenSize();
}

void UiSystem::Frame() {
  Layout();
  // Layout has run first, so the events meet current rectangles. The loop walks a copy because
  // handlers may run any code while it goes on.
  for (const FingerEvent& event : std::vector<FingerEvent>(Pointer::Of(world_).events())) HandleFinger(event);
  HandleKeys();
}

// --- Canvases ---

void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::ranges::none_of(canvases_, [&canvas](const Ref<Canvas>& known) { return known.Get() == &canvas; })) {
    canvases_.emplace_back(&canvas);
  }
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  // Takes the chance to drop references to canvases that no longer exist.
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& known) { return !known || known.Get() == &canvas; });
}

namespace {

// Where an object stands in hierarchy order: the index of its scene (the persistent one last), of its root, then of
// each child on the way down. Empty for an object that is being destroyed or is in no scene.
std::vector<int> HierarchyKey(World& world, const SceneObject& object) {
  // The key is gathered from the object upwards and reversed at the end. The second child of the
  // first root in the first scene gets {0, 0, 1}; its parent's key {0, 0} is a prefix of that and
  // so sorts before it.
  std::vector<int> key;
  const Transform* at = &object.transform();
  for (; at->parent(); at = at->parent()) {
    if (at->sceneObject().destroying()) return {};
    key.push_back(at->GetSiblingIndex());
  }
  const SceneObject& root = at->sceneObject();
  Scene* scene = root.scene();
  if (root.destroying() || !scene) return {};
  const auto& roots = scene->rootObjects();
  key.push_back(static_cast<int>(std::ranges::find(roots, &root) - roots.begin()));
  const auto& scenes = world.scenes();
  auto loaded = std::ranges::find_if(scenes, [scene](const auto& one) { return one.get() == scene; });
  // A scene that is not in the world's list gets the index just past its end, which sorts it after
  // the listed ones.
  key.push_back(static_cast<int>(loaded - scenes.begin()));
  std::ranges::reverse(key);
  return key;
}

}  // namespace

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<std::pair<std::vector<int>, Canvas*>> live;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* canvas = ref.Get();
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->sceneObject().activeInHierarchy()) continue;
    std::vector<int> key = HierarchyKey(world_, canvas->sceneObject());
    if (!key.empty()) live.emplace_back(std::move(key), canvas);
  }
  // Components of one object keep the order they were enrolled in, which is the order they were enabled in.
  std::ranges::stable_sort(live, [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> canvases;
  canvases.reserve(live.size());
  for (const auto& entry : live) canvases.push_back(entry.second);
  return canvases;
}

// --- Layout ---

void UiSystem::Layout() {
  Vec2 screen = screenSize();
  for (Canvas* canvas : Canvases()) {
    // Nested canvases take their place as ordinary elements in LayoutTree.
    if (!canvas->isRootCanvas()) continue;
    float scale = 1;
    if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
      scale = scaler->ScaleFor(screen.x, screen.y);
    }
    // Written as a negation so that a NaN scale fails it too; the divisions below need a finite
    // scale above 0.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    canvas->scaleFactor_ = scale;
    // The size in canvas units: a screen of 1920 x 1080 at scale 1.5 makes a canvas of 1280 x 720.
    canvas->size_ = screen / scale;
    Transform& transform = canvas->transform();
    if (auto* rect = ObjectCast<RectTransform>(&transform)) {
      // With both anchors at one point nothing stretches, so the size delta is the whole size. The
      // comparisons keep an unchanged canvas from being written to in each pass.
      if (rect->anchorMin() != Vec2(0, 0)) rect->SetAnchorMin({0, 0});
      if (rect->anchorMax() != Vec2(0, 0)) rect->SetAnchorMax({0, 0});
      if (rect->pivot() != Vec2(0.5f, 0.5f)) rect->SetPivot({0.5f, 0.5f});
      if (rect->sizeDelta() != canvas->size_) rect->SetSizeDelta(canvas->size_);
    }
    // An overlay canvas's world space is the screen's pixels.
    Vec3 centre(screen * 0.5f, 0);
    if (transform.position() != centre) transform.SetPosition(centre);
    if (transform.rotation() != Quat(1, 0, 0, 0)) transform.SetRotation(Quat(1, 0, 0, 0));
    if (transform.localScale() != Vec3(scale, scale, 1)) transform.SetLocalScale(Vec3(scale, scale, 1));
    // Before a first layout, a position written above is still waiting to be taken up; Refresh
    // turns it into the anchored position, so that applying the anchors keeps the canvas centred.
    if (auto* rect = ObjectCast<RectTransform>(&transform)) rect->Refresh();
    for (Transform* child : transform.children()) LayoutTree(child->sceneObject());
  }
  Collect();
}

void UiSystem::LayoutTree(SceneObject& object) {
  // The object's own flag is enough: the walk starts below an active canvas and goes no further
  // than an inactive object.
  if (!object.activeSelf()) return;
  Transform& transform = object.transform();
  // The order matters: the rectangle is placed against its parent, then fitted to its content, and
  // only then shared out among the children, who are visited last.
  if (auto* rect = ObjectCast<RectTransform>(&transform)) rect->Refresh();
  for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
    if (fitter->enabled()) fitter->Fit();
  }
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
    if (group->enabled()) {
      group->Arrange();
      // Only the first enabled group arranges; a second one would place the same children again.
      break;
    }
  }
  // A child may reparent itself from a callback; walk a copy.
  std::vector<Transform*> children = transform.children();
  for (Transform* child : children) LayoutTree(child->sceneObject());
}

void UiSystem::Collect() {
  groups_.clear();
  int sequence = 0;
  for (Canvas* canvas : Canvases()) {
    bool root = canvas->isRootCanvas();
    // A nested canvas without its own sorting is drawn as part of the group it lies in.
    if (!root && !canvas->overrideSorting) continue;
    Group group;
    group.canvas = canvas->handle();
    Canvas* top = canvas->rootCanvas();
    group.mode = top->renderMode == CanvasRenderMode::ScreenSpaceCamera ? 0 : 1;
    if (Camera* camera = top->worldCamera.Get()) group.cameraDepth = camera->depth;
    group.order = canvas->sortingOrder;
    group.sequence = sequence++;
    // Walk skips the canvas groups on the object it starts from, so their effect has to come in
    // through this state. The clip starts afresh, so masks above a canvas with its own sorting do
    // not cut its elements.
    GroupState state = GroupStateOf(canvas->sceneObject());
    Walk(canvas->sceneObject(), group, kNoClip, state.alpha, state.blocksRaycasts, true);
    groups_.push_back(std::move(group));
  }
  // Camera canvases (mode 0) come before the others whatever their sorting order, and camera depth
  // counts only among them. Equal canvases fall back on the hierarchy order in which they were
  // numbered.
  std::stable_sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
    if (a.mode != b.mode) return a.mode < b.mode;
    if (a.mode == 0 && a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
}

// Adds the object before its children, which is back to front. Clip, alpha and blocking are passed
// by value, so a change made here reaches the object's subtree but not its siblings.
void UiSystem::Walk(SceneObject& object, Group& group, Rect clip, float alpha, bool blocks, bool root) {
  if (!object.activeInHierarchy()) return;
  if (!root) {
    // This canvas gets a group of its own in Collect; walking it here as well would list its
    // elements twice.
    if (Canvas* nested = object.GetComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting) return;
    for (CanvasGroup* canvasGroup : object.GetComponents<CanvasGroup>()) {
      if (!canvasGroup->enabled()) continue;
      // Under a parent alpha of 0.5, a group with alpha 0.5 gives 0.25, or 0.5 when it ignores its
      // parents.
      if (canvasGroup->ignoreParentGroups) {
        alpha = canvasGroup->alpha;
        blocks = canvasGroup->blocksRaycasts;
      } else {
        alpha *= canvasGroup->alpha;
        blocks = blocks && canvasGroup->blocksRaycasts;
      }
    }
  }
  Vec3 scale = object.transform().localScale();
  if (scale.x == 0 || scale.y == 0) return;  // hidden: not drawn, takes no taps
  Mask* mask = object.GetComponent<Mask>();
  bool masking = mask && mask->enabled();
  bool any = false;
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->enabled()) continue;
    any = true;
    // A mask's hidden graphic is still listed, marked as not drawn, so it can take taps. The clip
    // stored here is the one from above, as an object's own mask narrows it only afterwards.
    group.elements.push_back(
        {object.handle(), graphic->handle(), clip, alpha, blocks, !(masking && !mask->showMaskGraphic)});
  }
  // An entry without a graphic, which Raycast and Draw pass over.
  if (!any) group.elements.push_back({object.handle(), {}, clip, alpha, blocks, false});
  // Clips are upright rectangles, so a turned mask cuts to the box around it and not to its
  // slanted edges.
  if (masking) clip = Clip(clip, ScreenRect(object));
  if (auto* rectMask = object.GetComponent<RectMask>(); rectMask && rectMask->enabled()) {
    Rect area = ScreenRect(object);
    // Padding is given in local units and the area is in pixels. At scale 2, a 100 wide object
    // covers 200 pixels; with x = 10 and z = 20 the left edge moves in by 20 and the width becomes
    // 200 - 60 = 140.
    Vec4 pad = rectMask->padding * object.transform().lossyScale().x;
    area.min += Vec2(pad.x, pad.y);
    // Padding larger than the area must stop at zero: a negative width would read as no clip at
    // all.
    area.size = glm::max(area.size - Vec2(pad.x + pad.z, pad.y + pad.w), Vec2(0, 0));
    clip = Clip(clip, area);
  }
  for (Transform* child : object.transform().children()) Walk(child->sceneObject(), group, clip, alpha, blocks, false);
}

// --- Queries ---

Rect UiSystem::ScreenRect(const SceneObject& object) const {
  Rect local = RectOf(object.transform());
  const Mat4& m = object.transform().localToWorldMatrix();
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (Vec2 corner : {local.min, Vec2(local.min.x, local.max().y), local.max(), Vec2(local.max().x, local.min.y)}) {
    Vec2 at(m * Vec4(corner, 0, 1));
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  return {low, high - low};
}

Rect UiSystem::ClipOf(const SceneObject& object) const {
  Rect clip = kNoClip;
  // Starts at the parent, because a mask cuts what lies below it and not its own object.
  for (const SceneObject* at = object.parentObject(); at; at = at->parentObject()) {
    Mask* mask = at->GetComponent<Mask>();
    RectMask* rectMask = at->GetComponent<RectMask>();
    if ((mask && mask->enabled()) || (rectMask && rectMask->enabled())) clip = Clip(clip, ScreenRect(*at));
  }
  return clip;
}

SceneObject* UiSystem::Raycast(Vec2 point) const {
  for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
    for (auto element = group->elements.rbegin(); element != group->elements.rend(); ++element) {
      // Alpha is not looked at, so a fully transparent graphic can still be hit.
      if (!element->blocksRaycasts || element->graphic.IsNone()) continue;
      auto* graphic = ObjectCast<Graphic>(FindObject(element->graphic));
      if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget) continue;
      if (HasClip(element->clip) && !element->clip.Contains(point)) continue;
      // Testing in the graphic's own space follows the real edges of a turned rectangle, which its
      // screen box would not.
      auto local = ScreenToLocal(graphic->transform(), point);
      if (local && RectOf(graphic->transform()).Contains(*local)) return &graphic->sceneObject();
    }
  }
  return nullptr;
}

SceneObject* UiSystem::TapTarget(Vec2 point) const {
  SceneObject* hit = Raycast(point);
  // A click handler found from the hit upwards wins, even over a press handler that lies nearer to
  // the hit.
  if (SceneObject* click = HandlerUpwards<PointerClickHandler>(hit)) return click;
  return HandlerUpwards<PointerDownHandler>(hit);
}

const PointerEventData* UiSystem::FingerData(int finger) const {
  auto at = fingers_.find(finger);
  // Null for a finger that is not down, since the entry goes when the finger lifts.
  return at == fingers_.end() ? nullptr : &at->second;
}

bool UiSystem::IsVisible(const SceneObject& object) const {
  if (!object.activeInHierarchy()) return false;
  // Outside a canvas none of the checks below apply, so being active is enough.
  if (!object.GetComponentInParent<Canvas>()) return true;
  if (ZeroScaled(object)) return false;
  // Works from the transforms as they are now, not from the collected groups.
  if (GroupStateOf(object).alpha <= 0) return false;
  Vec2 screen = screenSize();
  Rect area = ScreenRect(object).Intersect({{0, 0}, screen});
  area = Clip(area, ClipOf(object));
  return area.size.x > 0 && area.size.y > 0;
}

std::optional<Vec2> UiSystem::ScreenPoint(const SceneObject& object) const {
  if (!IsVisible(object)) return std::nullopt;
  Rect area = ScreenRect(object).Intersect({{0, 0}, screenSize()});
  // The middle of the part that shows, not of the whole: a button from x = -100 to 100 shows 0 to
  // 100, so the point lies at x = 50.
  area = Clip(area, ClipOf(object));
  return area.center();
}

std::vector<const Text*> UiSystem::VisibleTexts() const {
  std::vector<const Text*> texts;
  for (const Group& group : groups_) {
    for (const Element& element : group.elements) {
      auto* text = ObjectCast<const Text>(FindObject(element.graphic));
      if (!text || !text->isActiveAndEnabled() || element.alpha <= 0 || text->color.a <= 0) continue;
      // The emptiness check is on the plain text, so a text made of nothing but tags is left out.
      if (text->PlainText().empty() || !IsVisible(text->sceneObject())) continue;
      texts.push_back(text);
    }
  }
  return texts;
}

std::vector<SceneObject*> UiSystem::Tappables() const {
  std::vector<SceneObject*> found;
  for (SceneObject* object : world_.ActiveObjects()) {
    bool handles = false;
    bool interactable = true;
    for (const auto& component : object->components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (ObjectCast<PointerClickHandler>(component.get()) || ObjectCast<PointerDownHandler>(component.get())) {
        handles = true;
      }
      // One selectable that is not interactable rules out the whole object, whatever else on it
      // handles taps.
      if (auto* selectable = ObjectCast<Selectable>(component.get()); selectable && !selectable->IsInteractable()) {
        interactable = false;
      }
    }
    if (!handles || !interactable || !object->GetComponentInParent<Canvas>()) continue;
    auto point = ScreenPoint(*object);
    // The tap has to come back to this same object; one that is covered at that point, or whose
    // taps another object takes, is left out.
    if (point && TapTarget(*point) == object) found.push_back(object);
  }
  return found;
}

// --- Pointer events ---

void UiSystem::EnterExit(PointerEventData& data, SceneObject* over) {
  SceneObject* was = data.pointerEnter.Get();
  // Moving within one object sends nothing.
  if (was == over) return;
  // Exit from the old chain up to the common ancestor, enter the new chain below it.
  SceneObject* common = nullptr;
  // Climbs from the innermost old object, so the first match is the nearest common ancestor. Going
  // from B to its sibling C under A, B hears the exit, C the enter, and A neither.
  for (SceneObject* a = was; a && !common; a = a->parentObject()) {
    for (SceneObject* b = over; b; b = b->parentObject()) {
      if (a == b) {
        common = a;
        break;
      }
    }
  }
  for (SceneObject* at = was; at && at != common; at = at->parentObject()) {
    Execute<PointerExitHandler>(at, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Set between the two rounds: exit handlers still see the old object in the data, enter handlers
  // the new one.
  data.pointerEnter = over;
  std::vector<SceneObject*> entering;
  for (SceneObject* at = over; at && at != common; at = at->parentObject()) entering.push_back(at);
  // Enters run from the outermost object inwards, the reverse of the exits.
  for (auto at = entering.rbegin(); at != entering.rend(); ++at) {
    Execute<PointerEnterHandler>(*at, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void UiSystem::HandleFinger(const FingerEvent& event) {
  // Layout may lag one event behind within a frame; callbacks change the UI, so look again before each event.
  Collect();
  double now = world_.time().unscaledTime();
  if (event.kind == FingerEvent::Kind::Down) {
    PointerEventData& data = fingers_[event.finger];
    data = PointerEventData{};
    data.pointerId = event.finger;
    data.position = data.pressPosition = event.position;
    SceneObject* hit = Raycast(event.position);
    data.hit = hit;
    EnterExit(data, hit);
    SceneObject* pressed =
        ExecuteUpwards<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // With no press handler, the click handler's object counts as pressed, so that the release can
    // be matched against it.
    if (!pressed) pressed = HandlerUpwards<PointerClickHandler>(hit);
    if (pressed && pressed == data.pointerPress.Get() && now - data.clickTime < 0.3) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.eligibleForClick = true;
    // Settled at the press and kept for the whole gesture, wherever the finger goes afterwards.
    data.pointerDrag = HandlerUpwards<DragHandler>(hit);
    if (SceneObject* drag = data.pointerDrag.Get()) {
      Execute<InitializePotentialDragHandler>(
          drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (onPointerEvent) onPointerEvent(data, "down");
    return;
  }
  auto found = fingers_.find(event.finger);
  // A finger whose press was not seen here has no gesture to carry on.
  if (found == fingers_.end()) return;
  PointerEventData& data = found->second;
  // Has to come before the position is overwritten, as for a release the delta is worked out from
  // the last known position.
  data.delta = event.kind == FingerEvent::Kind::Moved ? event.delta : event.position - data.position;
  data.position = event.position;
  SceneObject* hit = Raycast(event.position);
  data.hit = hit;

  if (event.kind == FingerEvent::Kind::Moved) {
    EnterExit(data, hit);
    SceneObject* drag = data.pointerDrag.Get();
    // Measured from where the press began, not from the last event: 6 across and 8 up make a
    // length of 10, which is enough. OnBeginDrag runs while `dragging` is still false, and the
    // same event then goes on to OnDrag.
    if (drag && !data.dragging && glm::length(data.position - data.pressPosition) >= kDragThreshold) {
      Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
      data.dragging = true;
    }
    if (drag && data.dragging) {
      // A drag that began on something else (a button in a scroll view) takes the finger from it: no click.
      if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
      }
      Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(data); });
    }
    if (onPointerEvent) onPointerEvent(data, "move");
    return;
  }

  // Up.
  SceneObject* press = data.pointerPress.Get();
  Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  SceneObject* clickHandler = HandlerUpwards<PointerClickHandler>(hit);
  // A click needs the release to lead to the object that was pressed. It comes after the
  // pointer-up call and before the end of a drag.
  if (press && press == clickHandler && data.eligibleForClick) {
    data.clickTime = now;
    Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
    Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
  data.pointerPress = nullptr;
  // A finger that lifts is gone: what it was over hears it leave.
  EnterExit(data, nullptr);
  if (onPointerEvent) onPointerEvent(data, "up");
  // Comes last because `data` refers into this entry.
  fingers_.erase(found);
}

void UiSystem::HandleKeys() {
  const Keyboard& keys = Keyboard::Of(world_);
  if (!keys.anyKeyChanged()) return;  // the usual frame: no search for the controls that keys press
  for (Selectable* selectable : world_.FindObjectsOfType<Selectable>()) {
    if (selectable->key.empty()) continue;
    // A handler may destroy the control, so this reference is checked before each use after the
    // press.
    Ref<Selectable> alive(selectable);
    SceneObject* object = &selectable->sceneObject();
    PointerEventData data;
    data.pointerId = -1;
    // A control that is not on view still answers its key; its event just carries the default
    // position.
    if (auto point = ScreenPoint(*object)) data.position = data.pressPosition = *point;
    data.pointerPress = object;
    data.eligibleForClick = true;
    if (keys.GetKeyDown(selectable->key) && selectable->isActiveAndEnabled() && selectable->IsInteractable()) {
      // Remembers that this control took the press. A key that went down while the control was
      // disabled does not click it when released after it was enabled.
      selectable->keyHeld_ = true;
      Execute<PointerDownHandler>(object, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    }
    // Not an else: a key that goes down and up within one frame gives both halves.
    if (alive && keys.GetKeyUp(alive->key) && alive->keyHeld_) {
      alive->keyHeld_ = false;
      Execute<PointerUpHandler>(object, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
      // The pointer-up handler may have switched the control off, and then no click follows.
      if (alive && alive->IsInteractable()) {
        Execute<PointerClickHandler>(object, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
      }
    }
  }
}

// --- Drawing ---

void UiSystem::Draw(UiBatch& batch, Vec2 pixels) {
  Vec2 screen = screenSize();
  // Layout units and render pixels differ when the screen size is overridden: a layout of 960 x
  // 540 drawn at 1920 x 1080 gives a factor of 2 on both axes.
  Vec2 toPixels(screen.x > 0 ? pixels.x / screen.x : 1, screen.y > 0 ? pixels.y / screen.y : 1);
  // The batch may already hold commands; merging and the draw call count leave those alone.
  uint32_t firstCommand = static_cast<uint32_t>(batch.commands.size());
  MeshBuilder mesh;
  struct Item {
    TextureId texture;
    bool alphaOnly;
    Vec4 clip;
    Rect bounds;
    uint32_t firstVertex, vertexCount;
    std::vector<uint32_t> indices;  // relative to firstVertex
    int depth = 0;
    int key = 0;
  };
  for (const Group& group : groups_) {
    // Items are sorted within one group only, so the order between groups holds.
    std::vector<Item> items;
    std::vector<UiVertex> vertices;
    for (const Element& element : group.elements) {
      if (!element.drawn || element.graphic.IsNone()) continue;
      auto* graphic = ObjectCast<Graphic>(FindObject(element.graphic));
      if (!graphic || !graphic->isActiveAndEnabled()) continue;
      Color tint = graphic->tint();
      float alpha = element.alpha * tint.a;
      if (alpha <= 0 || graphic->color.a <= 0) continue;  // invisible: costs nothing (still takes taps)
      mesh.Clear();
      Transform& transform = graphic->transform();
      world_.Guard(graphic, "drawing", [&] { graphic->Populate(mesh, RectOf(transform)); });
      if (mesh.indices().empty()) continue;
      const Mat4& m = transform.localToWorldMatrix();
      Item item;
      item.texture = mesh.texture();
      item.alphaOnly = mesh.alphaOnly();
      item.firstVertex = static_cast<uint32_t>(vertices.size());
      item.vertexCount = static_cast<uint32_t>(mesh.vertices().size());
      item.indices = mesh.indices();
      Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
      for (const MeshBuilder::Vertex& v : mesh.vertices()) {
        Vec2 at = Vec2(m * Vec4(v.position, 0, 1)) * toPixels;
        // The layout has y going up and the batch has it going down: at a height of 1080, y = 1000
        // becomes 80.
        Vec2 topDown(at.x, pixels.y - at.y);
        low = glm::min(low, topDown);
        high = glm::max(high, topDown);
        // Populate has already put the graphic's own colour into the vertices; the tint and the
        // inherited alpha are added here.
        Color c{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * alpha};
        vertices.push_back({topDown, v.uv, Pack(c)});
      }
      item.bounds = {low, high - low};
      item.clip = {0, 0, -1, -1};
      if (HasClip(element.clip)) {
        Rect clip = element.clip;
        Vec2 min = clip.min * toPixels, size = clip.size * toPixels;
        // The clip's origin becomes its top left corner: with a height of 1080, a clip starting at
        // y = 100 and 200 high gets 1080 - 300 = 780.
        item.clip = {min.x, pixels.y - (min.y + size.y), size.x, size.y};
        Rect clipTopDown{{item.clip.x, item.clip.y}, {item.clip.z, item.clip.w}};
        if (!clipTopDown.Overlaps(item.bounds)) {
          // The vertices of a culled element are the last ones added, so cutting the list back
          // removes exactly those.
          vertices.resize(item.firstVertex);
          continue;
        }
      }
      if (!item.bounds.Overlaps({{0, 0}, pixels})) {
        vertices.resize(item.firstVertex);
        continue;
      }
      items.push_back(std::move(item));
    }
    // Batching: an element may move ahead of others that it does not overlap, so that elements sharing a texture
    // and a clip draw together; overlapping elements keep their order.
    std::vector<std::pair<TextureId, std::pair<bool, Vec4>>> keys;
    for (Item& item : items) {
      auto key = std::make_pair(item.texture, std::make_pair(item.alphaOnly, item.clip));
      auto at = std::find(keys.begin(), keys.end(), key);
      // Numbers each combination of texture, alpha mode and clip in order of first appearance;
      // items with the same number can share a draw.
      item.key = static_cast<int>(at - keys.begin());
      if (at == keys.end()) keys.push_back(key);
    }
    for (size_t i = 0; i < items.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        if (!items[j].bounds.Overlaps(items[i].bounds)) continue;
        // An item lies one level above any earlier item it overlaps that has another key, and on
        // the same level as one with its own key. With A (key 0), B (key 1) over A, and C (key 0)
        // clear of both, the depths are 0, 1, 0: A and C draw together, then B, in two commands
        // instead of three. Were C over B, its depth would be 2.
        items[i].depth = std::max(items[i].depth, items[j].depth + (items[j].key == items[i].key ? 0 : 1));
      }
    }
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Has to be stable: overlapping items of one key can share a depth, and their drawing order
    // then rests on their place in the list.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      if (items[a].depth != items[b].depth) return items[a].depth < items[b].depth;
      return items[a].key < items[b].key;
    });
    uint32_t base = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (size_t index : order) {
      const Item& item = items[index];
      // The last command may come from the group before, so neighbouring groups with the same
      // state also share a draw.
      bool same = !batch.commands.empty() && batch.commands.size() > firstCommand &&
                  batch.commands.back().texture == item.texture && batch.commands.back().alphaOnly == item.alphaOnly &&
                  batch.commands.back().clip == item.clip;
      if (!same) {
        UiCommand command;
        command.texture = item.texture;
        command.alphaOnly = item.alphaOnly;
        command.clip = item.clip;
        command.firstIndex = static_cast<uint32_t>(batch.indices.size());
        batch.commands.push_back(command);
      }
      // Indices go from the mesh's numbering to the batch's: with base 100 and first vertex 8,
      // index 2 becomes 110.
      for (uint32_t i : item.indices) batch.indices.push_back(base + item.firstVertex + i);
      batch.commands.back().indexCount += static_cast<uint32_t>(item.indices.size());
    }
  }
  // Comes after all the Populate calls, since laying out text there may ask the fonts for new
  // glyphs.
  Fonts::Of(world_).Flush();
  lastDrawCalls_ = static_cast<int>(batch.commands.size() - firstCommand);
}

}  // namespace engine

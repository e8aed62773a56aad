/*
 * Lays out the canvases, finds what lies under a point, turns pointer input into handler calls and
 * builds the draw list. Traverse yields the graphics in draw order, and both hit testing and
 * drawing use it, so what is drawn last is hit first. Both call Layout beforehand, because
 * rectangles and transforms must be current. A press fixes its targets in pointer_, which moves,
 * release and cancel then read back through Ref handles, since a handler may destroy an object
 * between two events. activePointer_ is -1 while nothing is held and otherwise names the one
 * pointer being followed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <exception>

#include "engine/animation/skeleton_component.h"
#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"

namespace oj {

namespace {

// The handlers of type H on one object that may take events now.
template <class H>
std::vector<std::pair<Component*, H*>> HandlersOn(GameObject* o) {
  // The result is a separate list, so a handler that adds a component does not disturb the loop in
  // Execute.
  std::vector<std::pair<Component*, H*>> out;
  if (!o || o->destroyed() || !o->activeInHierarchy()) return out;
  for (auto& c : o->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) out.emplace_back(c.get(), h);
  return out;
}

// The first object from `start` up that has a handler of type H.
template <class H>
GameObject* HandlerObject(GameObject* start) {
  // The search includes `start` itself. An object whose handlers are all disabled counts as having
  // none, so the event goes to an ancestor instead.
  for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (!HandlersOn<H>(o).empty()) return o;
  return nullptr;
}

// Calls every handler of type H on the object; an exception ends only that handler.
template <class H, class F>
bool Execute(GameObject* target, F call) {
  auto hs = HandlersOn<H>(target);
  for (auto& [comp, h] : hs) {
    // A handler called earlier in this loop may have destroyed or disabled this one, so the check
    // from HandlersOn is repeated.
    if (!comp->alive() || !comp->isActiveAndEnabled()) continue;
    try {
      call(*h);
    } catch (const std::exception& e) {
      ReportCallbackError(comp, e.what());
    } catch (...) {
      ReportCallbackError(comp, "unknown exception");
    }
  }
  // True means that handlers were found, even if they threw or were skipped above.
  return !hs.empty();
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F call) {
  // Only the nearest object with a handler gets the event; it does not travel on to further
  // ancestors. PointerDown keeps the returned object as the press target.
  GameObject* target = HandlerObject<H>(start);
  if (target) Execute<H>(target, call);
  return target;
}

// The object comes first and its root last; UpdateHover relies on that order.
std::vector<GameObject*> Chain(GameObject* o) {
  std::vector<GameObject*> out;
  for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) out.push_back(o);
  return out;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  // Both live until the engine goes; the input never calls its blockers while being destroyed.
  engine.system<Input>().AddBlocker(*this);
  engine.system<RenderSystem>().AddOverlay(this);
}

void UiSystem::OnRelease(int pointer, Vec2 screen) {
  // Losing focus releases the hold: that ends the press without a click or a drop.
  Input* input = engine_.findSystem<Input>();
  if (input && !input->hasFocus()) {
    CancelPointers();
    return;
  }
  PointerUp(pointer, screen);
}

void UiSystem::OnInput() {
  Input* input = engine_.findSystem<Input>();
  if (!input || engine_.suspended()) return;
  if (Vec2 wheel = input->wheelDelta(); wheel.y != 0) Wheel(input->mousePosition(), wheel.y);
  // Hover follows the mouse while nothing is held.
  Vec2 mouse = input->mousePosition();
  if (activePointer_ < 0 && !input->holding() && mouse != polledMouse_ && input->touchCount() == 0)
    PointerMove(0, mouse);
  // Stored even when no move was sent, so a mouse that moved during a hold is not reported again
  // once the hold ends.
  polledMouse_ = mouse;
}

// The comparison uses clamped sizes: a 0 by 0 window is kept as 1 by 1, and repeating it asks for
// no further redraw.
void UiSystem::SetScreen(int width, int height) {
  // The app sets the screen every step: only a change asks for a redraw.
  if (std::max(1, width) == screenW_ && std::max(1, height) == screenH_) return;
  ApplyScreen(width, height);
  engine_.MarkVisualChange();
}

void UiSystem::ApplyScreen(int width, int height) {
  // At least one pixel each way keeps the aspect division below finite.
  screenW_ = std::max(1, width);
  screenH_ = std::max(1, height);
  float w = static_cast<float>(screenW_), h = static_cast<float>(screenH_);
  // The same viewport as the camera's: the aspect stays between 9:20 and 3:4, bars beyond.
  UiRect v{{0, 0}, {w, h}};
  // With the 3:4 limit, a 1000 x 1000 screen gets a viewport 750 wide starting at x = 125.
  if (w / h > Camera::kWidestAspect) {
    v.size.x = h * Camera::kWidestAspect;
    v.min.x = (w - v.size.x) / 2;
  } else if (w / h < Camera::kNarrowestAspect) {
    // With the 9:20 limit, a 450 x 1200 screen gets a viewport 1000 high starting at y = 100.
    v.size.y = w / Camera::kNarrowestAspect;
    v.min.y = (h - v.size.y) / 2;
  }
  viewport_ = v;
}

float UiSystem::dragThresholdPixels() const {
  // On a viewport 540 wide the 20 reference pixels become 10; below a width of 216 the floor of 4
  // takes over, so small jitters do not become drags.
  return std::max(4.0f, kDragThreshold * viewport_.size.x / CanvasScaler::kReferenceResolution.x);
}

void UiSystem::Register(Canvas* c) {
  // The serial is renewed on every registration, even for a canvas already listed, so among equal
  // sort orders the latest one registered is drawn on top.
  c->enableSerial_ = ++serial_;
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::Unregister(Canvas* c) { std::erase(canvases_, c); }

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->sortsOnItsOwn()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->enableSerial_ < b->enableSerial_;
  });
  return out;
}

// ---- Layout --------------------------------------------------------------------------------

void UiSystem::Layout() {
  // Iterating over a copy keeps the loop valid if a canvas registers or unregisters during layout;
  // a new one waits for the next call.
  auto roots = canvases_;
  for (Canvas* c : roots) {
    if (!c->alive() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    GameObject& o = c->gameObject();
    float scale = 1;
    if (auto* scaler = o.GetComponent<CanvasScaler>()) {
      scaler->scaleFactor_ = scaler->FactorFor(viewport_.size);
      scale = scaler->scaleFactor_;
    }
    // A canvas is a rectangle like everything below it.
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (!rt) rt = o.AddComponent<RectTransform>();
    // World space of an overlay canvas is the screen in pixels, y up from the bottom left.
    Vec2 size = viewport_.size / scale;
    // The viewport's y counts down from the top and world y counts up. On a screen 1200 high, a
    // viewport at y = 100 and 1000 high has its bottom at 1200 - 100 - 1000 = 100.
    Vec2 bottomLeft{viewport_.min.x, static_cast<float>(screenH_) - viewport_.min.y - viewport_.size.y};
    Vec2 pivotAt = bottomLeft + rt->pivot * viewport_.size;
    Transform& t = o.transform();
    Transform* parent = t.parent();
    Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1);
    // Dividing by the parent's scale cancels it: scale 0.5 under a parent of scale 2 needs a local
    // scale of 0.25. A zero parent scale is treated as 1 to avoid dividing by zero.
    Vec3 want{scale / (parentScale.x != 0 ? parentScale.x : 1), scale / (parentScale.y != 0 ? parentScale.y : 1), 1};
    // Transforms are written only when they differ, because Layout runs for every raycast and draw
    // list as well as once per late update.
    if (t.localScale() != want) t.SetLocalScale(want);
    if (t.localRotation() != Quat(1, 0, 0, 0)) t.SetLocalRotation(Quat(1, 0, 0, 0));
    Vec3 pos = t.position();
    if (Vec2(pos) != pivotAt) t.SetPosition({pivotAt.x, pivotAt.y, pos.z});
    // The rectangle is relative to the pivot: a size of 1080 x 1920 with a centred pivot starts at
    // (-540, -960).
    rt->rect_ = {-rt->pivot * size, size};
    rt->placed_ = true;
    rt->anchorPoint_ = Vec2(t.localPosition());
    rt->at = {0, 0};
    // The group arranges the children before they are placed. Its result is not needed here, as
    // the canvas takes its size from the viewport.
    if (auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange(*rt);
    for (Transform* child : t.children()) LayOutTree(*child, rt->rect_);
  }
}

void UiSystem::LayOutTree(Transform& t, const UiRect& parentRect) {
  GameObject& o = t.gameObject();
  RectTransform* rt = o.GetComponent<RectTransform>();
  if (!rt) return;  // a plain object ends the layout of its branch
  // Layout handles root canvases itself, from the viewport and not from a parent rectangle.
  if (auto* c = o.GetComponent<Canvas>(); c && c->isRootCanvas()) return;
  // A hidden branch that has been placed once keeps its rectangles until it shows again: most of
  // the screens are hidden most of the time, and laying them all out every frame is what a
  // still screen would spend its time on. Placing takes in what changed meanwhile.
  if (rt->placed_ && !o.activeInHierarchy()) return;
  rt->Place(parentRect);
  // When Arrange returns true the object is placed again, so that the children below are laid out
  // from its final rectangle.
  if (auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled() && o.activeInHierarchy())
    if (group->Arrange(*rt)) rt->Place(parentRect);
  for (Transform* child : t.children()) LayOutTree(*child, rt->rect_);
}

// ---- Traversal in draw order ---------------------------------------------------------------

std::vector<UiSystem::Visit> UiSystem::Traverse() {
  std::vector<Visit> out;
  // Each canvas gets one number, shared by everything walked under it.
  int order = 0;
  for (Canvas* c : SortedCanvases()) {
    std::optional<UiRect> clip;
    // A nested canvas drawn on its own still takes the masks above it.
    for (Transform* p = c->transform().parent(); p; p = p->parent())
      if (auto* m = p->gameObject().GetComponent<RectMask2D>(); m && m->enabled()) {
        UiRect r = m->ScreenClip(static_cast<float>(screenH_));
        // Masks only ever narrow the clip: nested ones leave the area they have in common.
        clip = clip ? clip->Intersect(r) : r;
      }
    Walk(c->transform(), clip, c, order++, out);
  }
  return out;
}

void UiSystem::Walk(Transform& t, std::optional<UiRect> clip, Canvas* canvas, int order, std::vector<Visit>& out) {
  GameObject& o = t.gameObject();
  if (!o.activeInHierarchy()) return;
  // A nested canvas that sorts on its own has its own turn in Traverse, and walking it here would
  // draw it twice. If it is disabled it gets no such turn, and its graphics are drawn with this
  // canvas.
  if (auto* c = o.GetComponent<Canvas>(); c && c != canvas && c->enabled() && c->sortsOnItsOwn()) return;
  CanvasGroup::Effect group = CanvasGroup::EffectOn(o);
  for (auto& comp : o.components()) {
    auto* g = dynamic_cast<Graphic*>(comp.get());
    if (!g || !g->isActiveAndEnabled()) continue;
    out.push_back({g, clip, group.alpha, group.blocksRaycasts, canvas, order});
  }
  // Skeletons carry no graphic and do not block, so RaycastAll passes over them.
  if (auto* sk = o.GetComponent<SkeletonGraphic>(); sk && sk->isActiveAndEnabled())
    out.push_back({nullptr, clip, group.alpha, false, canvas, order, sk});
  // The mask is applied after this object's own graphics were added, so it clips the children but
  // not the object itself.
  if (auto* m = o.GetComponent<RectMask2D>(); m && m->enabled() && o.GetComponent<RectTransform>()) {
    UiRect r = m->ScreenClip(static_cast<float>(screenH_));
    clip = clip ? clip->Intersect(r) : r;
  }
  // Parents come before children and earlier siblings before later ones, so later ones cover them.
  for (Transform* child : t.children()) Walk(*child, clip, canvas, order, out);
}

// ---- Hits ----------------------------------------------------------------------------------

std::vector<UiSystem::Hit> UiSystem::RaycastAll(Vec2 screen) {
  Layout();
  std::vector<Hit> hits;
  auto visits = Traverse();
  // World space of the canvases has y up, so the point is flipped for the transforms, while the
  // clip test below uses the unflipped one.
  Vec3 world{screen.x, static_cast<float>(screenH_) - screen.y, 0};
  // Walking the draw order backwards puts the topmost hit first, which RaycastTop depends on.
  for (auto it = visits.rbegin(); it != visits.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g || !g->raycastTarget || !it->blocks) continue;
    if (it->clip && !it->clip->Contains(screen)) continue;
    Vec3 local = g->transform().InverseTransformPoint(world);
    if (!g->HitsLocal(Vec2(local))) continue;
    hits.push_back({g, &g->gameObject(), it->canvas});
  }
  return hits;
}

GameObject* UiSystem::RaycastTop(Vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front().object;
}

bool UiSystem::IsPointerOverUI() { return havePosition_ && BlocksPointerAt(lastPosition_); }

// ---- Pointer events ------------------------------------------------------------------------

void UiSystem::UpdateHover(PointerEventData& e, GameObject* over) {
  // Only the difference between the old and new chains is told. Moving from a button's label to
  // its icon exits the label and enters the icon, while the button hears nothing.
  std::vector<GameObject*> now = Chain(over);
  std::vector<GameObject*> before;
  // Objects destroyed since the last call give a null Ref and drop out, so they get no exit event.
  for (auto& r : pointer_.hovered)
    if (r) before.push_back(r.get());
  for (GameObject* o : before)
    if (std::find(now.begin(), now.end(), o) == now.end())
      Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
  // Enters run from the outermost object inwards, exits from the innermost outwards.
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (std::find(before.begin(), before.end(), *it) == before.end())
      Execute<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
  pointer_.hovered.clear();
  for (GameObject* o : now) pointer_.hovered.emplace_back(o);
  // Updated after the handlers, which therefore still see the earlier pointerEnter in the event.
  pointer_.enter = over;
  e.pointerEnter = over;
}

bool UiSystem::PointerDown(int pointer, Vec2 screen) {
  if (engine_.suspended()) return false;
  lastPosition_ = screen;
  havePosition_ = true;
  if (activePointer_ >= 0) return activePointer_ == pointer;  // one pointer at a time
  GameObject* hit = RaycastTop(screen);
  if (!hit) {
    // A finger that misses the UI ends any hover; for pointer 0 the hover is left to PointerMove.
    if (pointer != 0) UpdateHover(pointer_.data, nullptr);
    return false;
  }
  PointerEventData& e = pointer_.data;
  // Starts with clean event data. The hovered list lives outside it, so UpdateHover can still send
  // the exits due.
  e = PointerEventData{};
  e.pointerId = pointer;
  e.position = e.pressPosition = screen;
  e.pressTime = static_cast<float>(engine_.time().realTime);
  e.eligibleForClick = true;
  // Set before any handler runs, so that pointerHeld and CancelPointers already count this press.
  activePointer_ = pointer;
  UpdateHover(e, hit);

  // The drag target is fixed at the press, wherever the pointer goes later.
  GameObject* drag = HandlerObject<DragHandler>(hit);
  pointer_.drag = drag;
  e.pointerDrag = drag;
  if (drag) Execute<PotentialDragHandler>(drag, [&](PotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });

  e.rawPointerPress = hit;
  pointer_.rawPress = hit;
  GameObject* press = ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
  // Without a down handler, the nearest click handler becomes the press target. PointerUp clicks
  // only if the click handler found under the release is this same object.
  if (!press) press = HandlerObject<PointerClickHandler>(hit);
  pointer_.press = press;
  e.pointerPress = press;
  return true;
}

void UiSystem::PointerMove(int pointer, Vec2 screen) {
  if (engine_.suspended()) return;
  if (activePointer_ >= 0 && pointer != activePointer_) return;
  lastPosition_ = screen;
  havePosition_ = true;
  PointerEventData& e = pointer_.data;
  if (activePointer_ < 0) {
    // Only pointer 0 hovers without a press.
    if (pointer != 0) return;  // a finger that the UI did not take
    e.pointerId = 0;
    e.delta = screen - e.position;
    e.position = screen;
    UpdateHover(e, RaycastTop(screen));
    return;
  }
  e.delta = screen - e.position;
  e.position = screen;
  UpdateHover(e, RaycastTop(screen));
  // Read again from the Refs, since the hover handlers just called may have destroyed either
  // object.
  e.pointerPress = pointer_.press.get();
  e.pointerDrag = pointer_.drag.get();
  // The distance is measured from the press, not from the last move: with a threshold of 10, two
  // moves of 6 pixels in one direction start the drag on the second.
  if (e.pointerDrag && !e.dragging && glm::length(screen - e.pressPosition) >= dragThresholdPixels()) {
    e.dragging = true;
    Execute<BeginDragHandler>(e.pointerDrag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    // The drag takes the press over: the pressed object lets go and will not be clicked.
    if (e.pointerPress && e.pointerPress != e.pointerDrag) {
      Execute<PointerUpHandler>(e.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
      pointer_.press = nullptr;
      e.pointerPress = nullptr;
    }
    // This also rules out a click when one object is both the press and the drag target.
    e.eligibleForClick = false;
  }
  // The move that starts a drag also delivers its first OnDrag, unless OnBeginDrag destroyed the
  // target.
  if (e.dragging && pointer_.drag) Execute<DragHandler>(pointer_.drag.get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void UiSystem::PointerUp(int pointer, Vec2 screen) {
  if (pointer != activePointer_) return;
  // The final move lets the drag reach the release point, and it may itself cross the threshold
  // and turn the press into a drag.
  PointerMove(pointer, screen);
  PointerEventData& e = pointer_.data;
  // Cast again after the move, as its handlers may have changed what lies here.
  GameObject* over = RaycastTop(screen);
  e.pointerPress = pointer_.press.get();
  e.pointerDrag = pointer_.drag.get();
  if (e.pointerPress) Execute<PointerUpHandler>(e.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* clickTarget = HandlerObject<PointerClickHandler>(over);
  // The order is up, then click or drop, then end of drag, so a drop target acts while the drag is
  // still marked as running.
  if (e.pointerPress && e.eligibleForClick && clickTarget == e.pointerPress) {
    Execute<PointerClickHandler>(e.pointerPress, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  } else if (e.dragging) {
    ExecuteHierarchy<DropHandler>(over, [&](DropHandler& h) { h.OnDrop(e); });
  }
  if (e.dragging && pointer_.drag)
    Execute<EndDragHandler>(pointer_.drag.get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
  e.dragging = false;
  e.eligibleForClick = false;
  pointer_.press = nullptr;
  pointer_.drag = nullptr;
  pointer_.rawPress = nullptr;
  e.pointerPress = e.pointerDrag = e.rawPointerPress = nullptr;
  // Cleared before the last hover update, so exit handlers see no press in progress.
  activePointer_ = -1;
  if (pointer != 0) UpdateHover(e, nullptr);  // a lifted finger leaves everything
}

void UiSystem::CancelPointers() {
  // The pressed object still gets its up event and a running drag its end event, so handlers can
  // undo what they began; only click and drop are left out.
  if (activePointer_ < 0) return;
  PointerEventData& e = pointer_.data;
  e.pointerPress = pointer_.press.get();
  e.pointerDrag = pointer_.drag.get();
  if (e.pointerPress) Execute<PointerUpHandler>(e.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  if (e.dragging && e.pointerDrag) Execute<EndDragHandler>(e.pointerDrag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
  e.dragging = false;
  e.eligibleForClick = false;
  pointer_.press = pointer_.drag = pointer_.rawPress = nullptr;
  e.pointerPress = e.pointerDrag = e.rawPointerPress = nullptr;
  // Kept because the hover rule below needs the pointer after the state is reset.
  int was = activePointer_;
  activePointer_ = -1;
  if (was != 0) UpdateHover(e, nullptr);
}

void UiSystem::Wheel(Vec2 screen, float steps) {
  if (engine_.suspended()) return;
  lastPosition_ = screen;
  havePosition_ = true;
  GameObject* over = RaycastTop(screen);
  if (!over) return;
  // A separate event leaves the data of a press or drag in progress untouched.
  PointerEventData e;
  e.position = screen;
  e.scrollDelta = {0, steps};
  e.pointerEnter = over;
  ExecuteHierarchy<ScrollHandler>(over, [&](ScrollHandler& h) { h.OnScroll(e); });
}

void UiSystem::HandleEvent(const platform::Event& ev) {
  Vec2 p{ev.x, ev.y};
  switch (ev.kind) {
    case platform::EventKind::PointerDown:
      PointerDown(ev.pointer, p);
      break;
    case platform::EventKind::PointerMove:
      PointerMove(ev.pointer, p);
      break;
    case platform::EventKind::PointerUp:
      PointerUp(ev.pointer, p);
      break;
    case platform::EventKind::Wheel:
      // The wheel acts at the last position seen by the UI.
      Wheel(lastPosition_, ev.dy);
      break;
    case platform::EventKind::FocusLost:
      CancelPointers();
      break;
    case platform::EventKind::Resized:
      SetScreen(ev.width, ev.height);
      break;
    default:
      break;
  }
}

// ---- Geometry ------------------------------------------------------------------------------

UiDrawList UiSystem::BuildDrawList() {
  Layout();
  UiDrawList list;
  list.screenWidth = screenW_;
  list.screenHeight = screenH_;
  for (const Visit& v : Traverse()) {
    if (v.skeleton) {
      AddSkeleton(v, list);
      continue;
    }
    UiDrawItem item;
    item.source = v.graphic;
    item.clip = v.clip;
    item.canvasOrder = v.canvasOrder;
    // The group's alpha travels as the tint, which the builder multiplies into every colour.
    UiMeshBuilder mesh(item, v.graphic->transform().localToWorld(), static_cast<float>(screenH_),
                       Color{1, 1, 1, v.alpha});
    v.graphic->Populate(mesh, item);
    if (item.vertices.empty() && item.glyphs.empty()) continue;
    if (item.clip) {  // drop what lies wholly outside its mask
      // The bounds start inverted, so the first point sets both ends. They are an axis-aligned
      // box, so a rotated graphic may be kept although none of it shows.
      Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
      for (auto& vx : item.vertices) lo = glm::min(lo, vx.position), hi = glm::max(hi, vx.position);
      for (auto& g : item.glyphs)
        for (auto& c : g.corners) lo = glm::min(lo, c.position), hi = glm::max(hi, c.position);
      if (!item.clip->Overlaps({lo, hi - lo})) continue;
    }
    list.items.push_back(std::move(item));
  }
  return list;
}

void UiSystem::AddSkeleton(const Visit& v, UiDrawList& list) {
  SkeletonGraphic& sk = *v.skeleton;
  if (!sk.skeletonData) return;
  // Skeleton units are 100 canvas units, as sprites are 100 pixels a unit.
  Mat4 toCanvas = sk.transform().localToWorld();
  toCanvas =
      toCanvas * Mat4(Vec4(kPixelsPerUnit, 0, 0, 0), Vec4(0, kPixelsPerUnit, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 0, 0, 1));
  const float h = static_cast<float>(screenH_);
  // Starting at null means a skeleton never joins an item that an earlier graphic added.
  UiDrawItem* item = nullptr;
  for (const auto& d : sk.DrawItems()) {
    auto sprite = std::dynamic_pointer_cast<Sprite>(d.attachment->sprite);
    if (!sprite || !sprite->texture()) continue;
    Color c{d.color.r, d.color.g, d.color.b, d.color.a * v.alpha};
    if (c.a <= 0) continue;
    const void* texture = sprite->texture().get();
    // Only neighbours share an item, which keeps the draw order: textures A, A, B, A give three
    // items.
    if (!item || item->texture != texture) {
      list.items.push_back({});
      // The pointer is taken again after each push_back, which may move the items in memory.
      item = &list.items.back();
      item->texture = texture;
      item->clip = v.clip;
      item->canvasOrder = v.canvasOrder;
    }
    // Applied right to left: the attachment's own placement, the unit scaling, then the object's
    // transform.
    Mat4 m = toCanvas * d.local;
    Bounds b = sprite->bounds();
    Vec2 lo = b.min(), hi = b.max(), uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
    // Texture coordinates of the list have their origin at the top left.
    auto at = [&](float x, float y, float u, float w) {
      Vec4 p = m * Vec4(x, y, 0, 1);
      return UiVertex{{p.x, h - p.y}, {u, 1 - w}, c};
    };
    UiVertex bl = at(lo.x, lo.y, uv0.x, uv0.y), br = at(hi.x, lo.y, uv1.x, uv0.y), tr = at(hi.x, hi.y, uv1.x, uv1.y),
             tl = at(lo.x, hi.y, uv0.x, uv1.y);
    // Two triangles of three vertices, the same split as UiMeshBuilder::Quad and the six per quad
    // that QuadCount divides by.
    item->vertices.insert(item->vertices.end(), {bl, br, tr, bl, tr, tl});
  }
}

}  // namespace oj

#pragma once
// The UI canvas's part of the frame: lays out every canvas, routes pointer events to the UI's
// handlers (pointer_events.h) and builds the geometry the canvases draw.
//
// Pointer events come from the engine's input, to which the UI is a pointer blocker: a press
// goes to the UI when a raycast target is under it, and the UI then gets that hold's drags and
// release; the wheel and mouse hover are read from the input's polled state. Tests and tools
// may call the entry points (PointerDown / PointerMove / PointerUp / Wheel, or HandleEvent with
// a platform record) directly. Positions are screen pixels with the origin at the top left. The
// UI follows one pointer at a time, so a second finger does not disturb a press or a drag.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/input/pointer_blocker.h"
#include "engine/render/screen_pass.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "platform/window/events.h"

namespace oj {

class Canvas;
class Graphic;
class SkeletonGraphic;

// The canvases draw over the cameras through the drawing pass (ui_overlay.cpp).
class UiSystem : public System, public PointerBlocker, public ScreenOverlay {
 public:
  // Further than this from the press (in pixels of the 1080-wide reference screen) a press
  // becomes a drag.
  static constexpr float kDragThreshold = 20;

  explicit UiSystem(Engine& engine);
  SystemOrder order() const override { return SystemOrder::Ui; }

  // The screen in pixels; canvases cover the game's viewport inside it (see camera.h).
  void SetScreen(int width, int height);
  Vec2 screenSize() const { return {static_cast<float>(screenW_), static_cast<float>(screenH_)}; }
  // The viewport in screen pixels, origin top left.
  UiRect viewport() const { return viewport_; }
  // The drag threshold in screen pixels.
  float dragThresholdPixels() const;

  // Lays out every canvas now.
  void Layout();

  // Pointer input. PointerDown returns true when the UI took the press.
  bool PointerDown(int pointer, Vec2 screen);
  void PointerMove(int pointer, Vec2 screen);
  void PointerUp(int pointer, Vec2 screen);
  void Wheel(Vec2 screen, float steps);
  // Ends every press without a click or a drop (focus lost).
  void CancelPointers();
  void HandleEvent(const platform::Event& e);

  struct Hit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
  };
  // Every raycast target under a screen point, topmost first.
  std::vector<Hit> RaycastAll(Vec2 screen);
  GameObject* RaycastTop(Vec2 screen);
  // Whether a UI element under the point takes pointer hits.
  bool BlocksPointerAt(Vec2 screen) { return RaycastTop(screen) != nullptr; }
  bool IsPointerOverUI(Vec2 screen) { return BlocksPointerAt(screen); }
  // At the last position the UI saw a pointer.
  bool IsPointerOverUI();
  // The UI has a press or a drag in progress.
  bool pointerHeld() const { return activePointer_ >= 0; }

  // The geometry of every canvas, in draw order.
  UiDrawList BuildDrawList();

  // The input's side.
  bool HitTest(Vec2 screen) override { return BlocksPointerAt(screen); }
  void OnPress(int pointer, Vec2 screen) override { PointerDown(pointer, screen); }
  void OnDrag(int pointer, Vec2 screen) override { PointerMove(pointer, screen); }
  void OnRelease(int pointer, Vec2 screen) override;

  // The drawing pass's side: the canvases laid out for the pass's size and drawn in order.
  void DrawOverlay(ScreenPass& pass) override;

  void OnInput() override;
  void OnLateUpdate() override { Layout(); }
  void OnSceneUnloading(Scene&) override {}

 private:
  friend class Canvas;
  void Register(Canvas* c);
  void Unregister(Canvas* c);
  std::vector<Canvas*> SortedCanvases() const;
  void LayOutTree(Transform& t, const UiRect& parentRect);
  // The screen and its viewport, without asking for a redraw.
  void ApplyScreen(int width, int height);

  struct Visit {
    Graphic* graphic;
    std::optional<UiRect> clip;  // screen pixels, origin top left
    float alpha;
    bool blocks;
    Canvas* canvas;
    int canvasOrder;
    SkeletonGraphic* skeleton = nullptr;  // set instead of `graphic` for a skeleton
  };
  // Every active, enabled graphic in draw order.
  std::vector<Visit> Traverse();
  void Walk(Transform& t, std::optional<UiRect> clip, Canvas* canvas, int order, std::vector<Visit>& out);
  // A skeleton's attachments, one item for each run of the same texture.
  void AddSkeleton(const Visit& v, UiDrawList& list);

  void UpdateHover(PointerEventData& e, GameObject* over);

  Engine& engine_;
  int screenW_ = 540, screenH_ = 960;
  UiRect viewport_{{0, 0}, {540, 960}};
  std::vector<Canvas*> canvases_;
  std::uint64_t serial_ = 0;

  struct PointerState {
    PointerEventData data;
    Ref<GameObject> press, rawPress, drag, enter;
    std::vector<Ref<GameObject>> hovered;
  };
  PointerState pointer_;
  int activePointer_ = -1;
  bool havePosition_ = false;
  Vec2 lastPosition_{0, 0};
  Vec2 polledMouse_{-1, -1};
};

}  // namespace oj

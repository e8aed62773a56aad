#pragma once
// The drawing pass. Renderers and sprite masks register here while they run; once per drawn
// frame the app calls Draw (or DrawIfChanged), which draws every camera of the engine in
// increasing depth: bars and background, then the renderers it sees in draw order
// (draw_order.h), batched into one draw call per run of the same texture, material and mask
// state. Screen overlays (the UI canvases, screen_pass.h) draw after every camera, over the
// whole framebuffer.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace oj {

class Camera;
class Renderer;
class SpriteMask;
class RenderTexture;
class ScreenOverlay;
struct ViewportRect;

struct RenderStats {
  int drawCalls = 0;  // of the last drawn frame, every camera together
  int renderers = 0;  // drawn, after culling
  int vertices = 0;
  int cameras = 0;
  double cpuMilliseconds = 0;  // building and submitting the frame (the GPU may still be busy)
};

class RenderSystem : public System {
 public:
  explicit RenderSystem(Engine& engine);
  SystemOrder order() const override { return SystemOrder::Drawing; }
  ~RenderSystem() override;

  void Add(Renderer* r);
  void Remove(Renderer* r);
  void AddMask(SpriteMask* m);
  void RemoveMask(SpriteMask* m);
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  // Overlays live as long as the engine's systems; the pass never calls one while the engine
  // is being destroyed.
  void AddOverlay(ScreenOverlay* o);
  void RemoveOverlay(ScreenOverlay* o);

  // Every running renderer, back to front.
  std::vector<Renderer*> DrawOrder() const;

  // Draws all cameras onto the framebuffer bound now, `width` x `height` pixels. Cameras with
  // a target texture draw into it instead.
  void Draw(int width, int height);
  // Draws only when the engine's visual version moved since the last draw; true when it drew.
  bool DrawIfChanged(int width, int height);
  // Draws a frame into an offscreen target of this size and reads it back (top row first).
  // Without `overlays` only the cameras draw: no UI canvas and no developer window.
  Picture Capture(int width, int height, bool overlays = true);

  const RenderStats& stats() const { return stats_; }
  std::uint64_t drawnVersion() const { return drawnVersion_; }

  // Catches fields written without their setters, so that a redraw follows.
  void OnEndOfFrame() override;

 private:
  struct Gpu;

  void DrawCamera(Camera& camera, int width, int height);
  void DrawOverlays(int width, int height);
  // `viewport` is in framebuffer pixels from the bottom left; `clips` are screen rectangles
  // (origin top left) of a framebuffer `height` pixels tall.
  void Submit(const DrawList& list, const Mat4& viewProjection, Vec4 viewport, const std::vector<ViewportRect>* clips,
              int height);
  bool EnsureGpu();

  Engine& engine_;
  std::vector<Renderer*> renderers_;
  std::vector<SpriteMask*> masks_;
  std::vector<ScreenOverlay*> overlays_;
  std::unordered_map<const void*, std::uint64_t> signatures_;
  DrawList list_;
  RenderStats stats_;
  std::uint64_t drawnVersion_ = 0;
  std::unique_ptr<Gpu> gpu_;
  bool warnedNoContext_ = false;
  bool drawOverlays_ = true;  // false only while a capture of the cameras alone draws
};

}  // namespace oj

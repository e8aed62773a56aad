/*
 * Keeps a shared list of enabled cameras and maps between screen pixels, world points and clip
 * space. The conversions all build on the viewport, which is worked out afresh from the screen
 * size on each call, and on the half extents derived from it. Only the transform's position enters
 * the mapping; its rotation and scale are not used.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/render_texture.h"

namespace oj {

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> c;
  return c;
}
}  // namespace

Camera* Camera::Main() {
  Camera* best = nullptr;
  // The strict comparison keeps the camera enabled first when depths tie; with no camera enabled
  // the result is null.
  for (Camera* c : Cameras())
    if (!best || c->depth < best->depth) best = c;
  return best;
}

std::vector<Camera*> Camera::AllByDepth() {
  std::vector<Camera*> all = Cameras();
  // Sorts a copy, so the shared list stays in enabling order, and the stable sort keeps that order
  // among equal depths.
  std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return all;
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> target) {
  target_ = std::move(target);
  engine().MarkVisualChange();
}

Camera::~Camera() { std::erase(Cameras(), this); }

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

void Camera::SetOrthographicSize(float s) {
  orthographicSize = s;
  engine().MarkVisualChange();
}

void Camera::SetBackgroundColor(Color c) {
  backgroundColor = c;
  engine().MarkVisualChange();
}

void Camera::SetScreen(int width, int height) {
  // At least one pixel a side, so the aspect and viewport divisions never meet a zero.
  screenW_ = std::max(1, width);
  screenH_ = std::max(1, height);
}

ViewportRect Camera::Viewport() const {
  float w = static_cast<float>(screenW_), h = static_cast<float>(screenH_);
  float aspect = w / h;
  ViewportRect r{0, 0, w, h};
  // A 1000 x 1000 screen has aspect 1, above 0.75, so the viewport is 750 wide and starts at x
  // 125.
  if (aspect > kWidestAspect) {  // too wide: bars left and right
    r.width = h * kWidestAspect;
    r.x = (w - r.width) / 2;
  } else if (aspect < kNarrowestAspect) {  // too tall: bars top and bottom
    r.height = w / kNarrowestAspect;
    r.y = (h - r.height) / 2;
  }
  return r;
}

Vec2 Camera::HalfExtents() const {
  ViewportRect v = Viewport();
  float halfH = orthographicSize;
  return {halfH * v.width / v.height, halfH};
}

Vec2 Camera::ClampToViewport(Vec2 s) const {
  ViewportRect v = Viewport();
  return {std::clamp(s.x, v.x, v.x + v.width), std::clamp(s.y, v.y, v.y + v.height)};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  ViewportRect v = Viewport();
  Vec2 s = ClampToViewport(screen);
  Vec2 half = HalfExtents();
  float nx = (s.x - v.x) / v.width * 2 - 1;
  // Pixel y grows downward and world y upward, hence the flip: the viewport's top edge gives 1,
  // its bottom edge -1.
  float ny = 1 - (s.y - v.y) / v.height * 2;
  Vec3 p = transform().position();
  return {p.x + nx * half.x, p.y + ny * half.y, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  ViewportRect v = Viewport();
  Vec2 half = HalfExtents();
  Vec3 p = transform().position();
  // Not clamped, unlike the opposite conversion: a point outside the view lands outside the
  // viewport.
  float nx = (world.x - p.x) / half.x;
  float ny = (world.y - p.y) / half.y;
  return {v.x + (nx + 1) / 2 * v.width, v.y + (1 - ny) / 2 * v.height};
}

Mat4 Camera::ViewProjection() const {
  Vec2 half = HalfExtents();
  Vec3 p = transform().position();
  // No near clip: objects at any z are drawn; z only orders them.
  Mat4 proj = glm::ortho(-half.x, half.x, -half.y, half.y, -1e6f, 1e6f);
  Mat4 view = glm::translate(Mat4(1), -p);
  return proj * view;
}

}  // namespace oj

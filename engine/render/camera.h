#pragma once
// An orthographic camera. The design view is 10.8 x 19.2 units (100 px a unit, x +-5.4, y +-9.6);
// the viewport keeps an aspect between 9:20 and 3:4 and shows bars beyond it.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace oj {

class RenderTexture;

// What a camera does with its target before drawing: fill it (bars and background), or draw
// over what earlier cameras drew.
OJ_ENUM(CameraClearFlags, SolidColor, Nothing)

struct ViewportRect {
  float x = 0, y = 0, width = 0, height = 0;  // pixels, origin top left
};

class Camera : public Component {
  DESCRIBE(Camera, Component, Optional(orthographicSize, backgroundColor, depth, clearFlags, barColor, cullingMask))

  static constexpr float kDesignHalfWidth = 5.4f;
  static constexpr float kDesignHalfHeight = 9.6f;
  static constexpr float kNarrowestAspect = 9.0f / 20.0f;  // width / height
  static constexpr float kWidestAspect = 3.0f / 4.0f;

  // The camera that draws the level and turns pointer positions into world points.
  static Camera* Main();
  // Every enabled camera, in drawing order (increasing depth).
  static std::vector<Camera*> AllByDepth();

  // Setters that also ask for a redraw (tweens use them).
  void SetOrthographicSize(float s);
  void SetBackgroundColor(Color c);

  // The screen the camera draws on, in pixels.
  void SetScreen(int width, int height);
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  // The part of the screen inside the allowed aspect range; bars fill the rest.
  ViewportRect Viewport() const;
  // Half extents of the visible world inside the viewport.
  Vec2 HalfExtents() const;

  // Screen pixels (origin top left) to a world point at z 0; the pointer is clamped to the viewport.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec2 ClampToViewport(Vec2 screen) const;
  // Column-major view-projection matrix from world to clip space.
  Mat4 ViewProjection() const;

  // Draws into a texture instead of the window; the screen becomes the texture's size.
  void SetTargetTexture(std::shared_ptr<RenderTexture> target);
  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  // Whether objects of this layer (GameObject::layer, 0..31) are drawn by this camera.
  bool Draws(int layer) const { return layer < 0 || layer > 31 || (cullingMask >> layer) & 1; }

  // A camera destroyed without being disabled first (its scene dropped whole) leaves the list.
  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  float orthographicSize = kDesignHalfHeight;  // half the visible height, in units
  Color backgroundColor{0.96f, 0.91f, 0.84f, 1};
  int depth = 0;  // cameras draw in increasing depth
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color barColor{0.16f, 0.11f, 0.10f, 1};  // beyond the allowed aspect range
  int cullingMask = -1;                    // bit n set: objects on layer n are drawn

 private:
  int screenW_ = 540;
  int screenH_ = 960;
  std::shared_ptr<RenderTexture> target_;
};

}  // namespace oj

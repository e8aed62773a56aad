#pragma once
// What renderers hand to the drawing pass: triangles in world space, grouped by the state they
// are drawn with. Consecutive geometry with the same state becomes one draw call.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace oj {

class Texture;
class Material;

struct DrawVertex {
  Vec3 position;  // world units
  Vec2 uv;
  Rgba8 color;  // tint, straight alpha
};

enum class StencilMode : std::uint8_t {
  None,         // drawn everywhere
  InsideMask,   // only where a sprite mask is
  OutsideMask,  // only where none is
  AddMask,      // a sprite mask entering the stencil
  RemoveMask,   // a sprite mask leaving it
};

struct DrawState {
  Texture* texture = nullptr;    // _MainTex
  Material* material = nullptr;  // null: the default sprite shader
  StencilMode stencil = StencilMode::None;
  float alphaCutoff = 0;  // masks: texels at or below this alpha leave the stencil alone
  int clip = -1;          // screen pass: index of its clip rectangle; -1 draws unclipped
  bool operator==(const DrawState&) const = default;
};

struct DrawCommand {
  DrawState state;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  bool tinted = false;  // some vertex has a colour other than opaque white
};

class DrawList {
 public:
  // The state for the geometry that follows; the pass sets the stencil mode of each renderer.
  void SetState(Texture* texture, Material* material) {
    state_.texture = texture;
    state_.material = material;
  }
  void SetStencil(StencilMode mode, float alphaCutoff = 0) {
    state_.stencil = mode;
    state_.alphaCutoff = alphaCutoff;
  }
  void SetClip(int clip) { state_.clip = clip; }
  // Corners in order lower left, lower right, upper right, upper left.
  void Quad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
  // Triangles over vertices; indices count from the first of `vertices`.
  void Triangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);

  void Clear();
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  DrawCommand& Command();

  DrawState state_;
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand> commands_;
};

}  // namespace oj

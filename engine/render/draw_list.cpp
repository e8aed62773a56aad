/*
 * Gathers geometry into shared vertex and index arrays, with commands that each cover a run of
 * indices drawn under one state. Setting a state adds nothing by itself; a command starts when
 * geometry arrives.
 */
#include "engine/render/draw_list.h"

namespace oj {

DrawCommand& DrawList::Command() {
  // Only the last command is compared, so states A, B, A give three commands and drawing order is
  // kept.
  if (commands_.empty() || !(commands_.back().state == state_))
    commands_.push_back(DrawCommand{state_, static_cast<std::uint32_t>(indices_.size()), 0});
  return commands_.back();
}

namespace {
constexpr Rgba8 kWhite{255, 255, 255, 255};
}

void DrawList::Quad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
  DrawCommand& cmd = Command();
  // Once set, the flag stays set for the whole command, even if later quads are white.
  cmd.tinted = cmd.tinted || !(a.color == kWhite && b.color == kWhite && c.color == kWhite && d.color == kWhite);
  auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), {a, b, c, d});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  cmd.indexCount += 6;
}

void DrawList::Triangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  DrawCommand& cmd = Command();
  auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const DrawVertex& v : vertices) cmd.tinted = cmd.tinted || !(v.color == kWhite);
  // Rebased onto the shared array: with 4 vertices already stored, indices 0, 1, 2 become 4, 5, 6.
  for (std::uint32_t i : indices) indices_.push_back(base + i);
  cmd.indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  state_ = {};
}

}  // namespace oj

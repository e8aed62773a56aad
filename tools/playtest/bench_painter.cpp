/*
 * Measures what one MaskPainter stroke step costs by running it against temporary objects in the
 * harness's engine. One frame runs after the components are wired up, and only then is the
 * painter's texture asked for. Each sample covers a PaintDisc and the Prepare after it, and the
 * sorted samples give the median and the 99th percentile. The result's ok flag stays false unless
 * the run gets to the end.
 */
#include "tools/playtest/bench_painter.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/kit/paint/mask_painter.h"

namespace oj::playtest {

PainterCost MeasureMaskPainter(Harness& h, int paints) {
  PainterCost cost;
  Engine& engine = h.engine();
  GameObject* surface = engine.CreateObject("bench-painter");
  auto* sprite = surface->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Create(std::make_shared<Texture>(64, 64, Color::White()));
  GameObject* cloth = engine.CreateObject("bench-cloth");
  auto* painter = surface->AddComponent<MaskPainter>();
  painter->dirtRenderer = sprite;
  painter->cloth = &cloth->transform();
  h.Frame();
  if (!painter->texture()) return cost;
  // Prepared once before the clock starts, so the first sample doesn't carry the new texture's
  // initial upload.
  painter->texture()->Prepare();
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(paints));
  for (int i = 0; i < paints; ++i) {
    // Spread over the mask so that most discs find pixels still to flip, as a stroke does.
    const int x = engine.random().Range(0, MaskPainter::kSize);
    const int y = engine.random().Range(0, MaskPainter::kSize);
    const auto t0 = std::chrono::steady_clock::now();
    painter->PaintDisc(x, y);
    painter->texture()->Prepare();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (i % 16 == 15) {  // a fresh mask now and then, uploaded outside the timing
      painter->Clear();
      painter->texture()->Prepare();
    }
  }
  engine.Destroy(surface);
  engine.Destroy(cloth);
  h.Frame();
  std::sort(ms.begin(), ms.end());
  cost.paints = paints;
  // For an even count this is the upper of the two middle samples: 200 paints read index 100 here
  // and index 198 for the 99th percentile.
  cost.medianMs = ms[ms.size() / 2];
  cost.p99Ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  cost.ok = true;
  return cost;
}

}  // namespace oj::playtest

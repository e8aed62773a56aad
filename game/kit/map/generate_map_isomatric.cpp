// Authoring: fills an area with copies of one tile laid out as an isometric grid, symmetric
// about the parent's origin, so that a floor of tiles is built once and kept in the scene.
// Each tile's depth equals its height, so lower tiles are drawn in front.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"

namespace oj {

class GenerateMapIsomatric : public Behaviour {
 public:
  DESCRIBE(GenerateMapIsomatric, Behaviour, Optional(sprMap, Row, Col, trfParent), Calls(GenerateMap))

  static constexpr float kRowPitch = 0.085f;    // units
  static constexpr float kColumnPitch = 0.33f;  // units

  void GenerateMap() {
    if (Row <= 0) return;
    for (int r = 0; r < Row; ++r) {
      for (int c = 0; c < Col; ++c) {
        MakeRow(r, c, kRowPitch * static_cast<float>(r));
        if (r != 0) MakeRow(r, c, -kRowPitch * static_cast<float>(r));
      }
    }
  }

  std::shared_ptr<Sprite> sprMap;  // the tile
  int Row = 0;                     // rows above and below the middle, the middle included
  int Col = 0;                     // columns on each side of the middle
  Ref<Transform> trfParent;

 private:
  void MakeRow(int r, int c, float y) {
    const float x = kColumnPitch * static_cast<float>(c) + (r % 2 == 1 ? kColumnPitch / 2 : 0);
    Tile(r, c, x, y);
    if (r % 2 == 1 || c > 0) Tile(r, c, -x, y);
  }
  void Tile(int r, int c, float x, float y) {
    GameObject* o = engine().CreateObjectIn(gameObject().scene(), std::to_string(r) + "-" + std::to_string(c));
    o->transform().SetPosition({x, y, y});
    o->AddComponent<SpriteRenderer>()->SetSprite(sprMap);
    if (trfParent) o->transform().SetParent(trfParent.get(), true);
    o->SetTag("MapIsomatric");
  }
};

}  // namespace oj

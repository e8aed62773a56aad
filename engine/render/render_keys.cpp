/*
 * Lets scenes set common renderer fields through short object keys. Each handler checks its node,
 * then writes to a component it finds on the object or adds. Keys act at once on what the object
 * has at that moment, so their order relative to components matters.
 */
#include "engine/render/render_keys.h"

#include "engine/content/scene_loader.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace oj {

namespace {

// Accepts a renderer of any kind, so order and sortingLayer also work on text.
Renderer& RendererOf(GameObject& o) {
  if (auto* r = o.GetComponent<Renderer>()) return *r;
  return *o.AddComponent<SpriteRenderer>();
}

// Needs a SpriteRenderer in particular: an object with only another kind of renderer gets one
// added beside it.
SpriteRenderer& SpriteRendererOf(GameObject& o) {
  if (auto* r = o.GetComponent<SpriteRenderer>()) return *r;
  return *o.AddComponent<SpriteRenderer>();
}

}  // namespace

void RegisterRenderObjectKeys() {
  RegisterObjectKey("sprite", [](GameObject& o, const DataNode& v, LoadContext& ctx) {
    if (!v.IsScalar()) ThrowBadValue(v, "a sprite name");
    auto sprite = std::dynamic_pointer_cast<Sprite>(ctx.LoadAsset(typeid(Sprite), v.scalar, v));
    SpriteRendererOf(o).sprite = sprite;
  });
  RegisterObjectKey("order",
                    [](GameObject& o, const DataNode& v, LoadContext&) { RendererOf(o).sortingOrder = ParseInt(v); });
  RegisterObjectKey("sortingLayer", [](GameObject& o, const DataNode& v, LoadContext&) {
    if (!v.IsScalar()) ThrowBadValue(v, "a sorting layer name");
    // A negative index means the layer is unknown; checking here reports the error at the scene's
    // own node.
    if (SortingLayer::Index(v.scalar) < 0) throw ContentError(v, "no sorting layer named '" + v.scalar + "'");
    RendererOf(o).sortingLayerName = v.scalar;
  });
  RegisterObjectKey("color", [](GameObject& o, const DataNode& v, LoadContext& ctx) {
    Color c;
    Codec<Color>::Load(c, v, ctx);
    // Text takes precedence: an object with both a TextMesh and a SpriteRenderer has only its text
    // coloured.
    if (auto* t = o.GetComponent<TextMesh>()) {
      t->color = c;
    } else {
      SpriteRendererOf(o).color = c;
    }
  });
  RegisterObjectKey("flip", [](GameObject& o, const DataNode& v, LoadContext&) {
    if (!v.IsSequence() || v.items.size() != 2) ThrowBadValue(v, "[flip x, flip y]");
    auto& r = SpriteRendererOf(o);
    r.flipX = ParseBool(v.items[0]);
    r.flipY = ParseBool(v.items[1]);
  });
}

namespace {
const bool kRegistered = [] {
  RegisterRenderObjectKeys();
  return true;
}();
}  // namespace

}  // namespace oj

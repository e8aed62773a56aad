#pragma once
// Object keys that scenes may write instead of a full renderer component:
//
//   - {name: cup, sprite: cup}              a SpriteRenderer showing the sprite "cup" (sprite.h)
//   - {name: cup, sprite: cup, order: 5}    its sorting order
//   - {name: cup, sortingLayer: Item}       its sorting layer (sorting_layer.h)
//   - {name: cup, color: "#ffcc88"}         its tint ("#rrggbb" or "#rrggbbaa")
//   - {name: cup, flip: [true, false]}      mirrored on x, on y
//
// `order`, `sortingLayer` and `color` act on the renderer the object already has (a
// TextMesh or line included), and add a SpriteRenderer when it has none; write them after
// the component they are meant for.
namespace oj {

// Registers the keys; done once from a static initialiser, callable again without harm.
void RegisterRenderObjectKeys();

}  // namespace oj

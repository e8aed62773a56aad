// A carrier (a spoon, a scoop): dragged over loose items it picks them up into its holes, and
// moved over the target box it tips them out one per drag event, each delivery showing one
// more item falling into place. It is done when every delivered look has been shown.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/step/item_step.h"
#include "game/kit/step/item_target_box.h"
#include "game/kit/step/item_transport.h"

namespace oj {

// One hole of the carrier.
struct TransportHole {
  bool isDone = false;   // it holds an item
  Ref<GameObject> Hole;  // where a taken item sits
  Ref<GameObject> Item;  // the item put into it
};

template <>
struct Codec<TransportHole> {
  static void Load(TransportHole& f, const DataNode& n, LoadContext& ctx) {
    if (!n.IsMap()) ThrowBadValue(n, "{Hole: path, Item: path}");
    for (auto& [k, v] : n.map) {
      if (k == "isDone") {
        f.isDone = ParseBool(v);
      } else if (k == "Hole") {
        Codec<Ref<GameObject>>::Load(f.Hole, v, ctx);
      } else if (k == "Item") {
        Codec<Ref<GameObject>>::Load(f.Item, v, ctx);
      } else {
        throw ContentError(v, "unknown key '" + k + "' in a hole");
      }
    }
  }
};

class ItemDrag_Transport_Jorv : public ItemDrag_Jorv {
 public:
  using TypeTransport = TransportHole;

  DESCRIBE(ItemDrag_Transport_Jorv, ItemDrag_Jorv, Required(itemStep, itemTarget, Point),
           Optional(rotateZBase, Radius, typeTransports, itemTransports, itemTransport_Dones, soundFall, spaceTouch,
                    isEventMouseDrag))

  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kHomeSeconds = 0.35f;
  static constexpr float kFallSeconds = 0.35f;

  void OnDrag() override {
    // Once done the carrier is going home: a drag that goes on would fight that tween and
    // leave it stranded under the finger.
    if (isDone) return;
    Vec3 p = PointerWorld();
    SetPosition({p.x + spaceTouch.x, p.y + spaceTouch.y, HeldZ()});
    if (!InOwnStep()) return;
    SetTransport();
    for (auto& hole : typeTransports) {
      if (!hole.isDone || !hole.Hole || !itemTarget->IsObjectInBox(hole.Hole->transform())) continue;
      hole.isDone = false;
      if (hole.Item) {
        hole.Item->SetActive(false);
        GetItemDone(Vec2(hole.Item->transform().position()));
      }
      break;
    }
    if (isEventMouseDrag) Done();
  }
  void OnDrop() override {
    Done();
    if (isDone || !InOwnStep()) return;
    if (!itemDrop_Jorv || itemDrop_Jorv->isDone) {
      Tween(transform()).LocalRotate({0, 0, rotateZBase}, kTurnSeconds);
      Tween(transform()).LocalMove(point, kTurnSeconds);
      TouchState(false);
    } else {
      Done();
    }
  }

  // Every empty hole takes the first free loose item within reach of the pick-up point.
  void SetTransport() {
    const Vec2 at(Point->position());
    for (auto& hole : typeTransports) {
      if (hole.isDone || !hole.Hole) continue;
      for (auto& item : itemTransports) {
        if (!item || item->isDone || glm::distance(Vec2(item->position()), at) > Radius) continue;
        item->isDone = true;
        item->transform().SetParent(&hole.Hole->transform(), false);
        item->transform().SetLocalPosition({0, 0, 0});
        hole.Item = &item->gameObject();
        hole.isDone = true;
        break;
      }
    }
  }
  // One more delivered look falls into place from the height of `from`.
  void GetItemDone(Vec2 from) {
    for (auto& look : itemTransport_Dones) {
      if (!look || look->isDone) continue;
      look->isDone = true;
      level_link::PlayPut(soundFall);
      look->gameObject().SetActive(true);
      const Vec3 home = look->position();
      look->SetPosition({home.x, from.y, home.z});
      Tween(look->transform()).MoveY(home.y, kFallSeconds);
      return;
    }
  }
  void Done() {
    if (isDone) return;
    for (auto& look : itemTransport_Dones)
      if (look && !look->isDone) return;
    Tween(transform()).LocalRotate({0, 0, rotateZBase}, kTurnSeconds);
    Tween(transform()).LocalMove(point, kHomeSeconds);
    // A player who ferried items one at a time never filled the later holes.
    for (auto& hole : typeTransports)
      if (hole.Item) hole.Item->SetActive(false);
    if (Collider2D* c = Col()) c->SetEnabled(false);
    isDone = true;
    itemStep->IsDoneDrag();
  }

  Ref<ItemStep> itemStep;
  float rotateZBase = 0;  // degrees, its rest angle
  float Radius = 0.5f;    // units of pick-up reach (inclusive)
  Ref<ItemTargetBox> itemTarget;
  std::vector<TypeTransport> typeTransports;
  std::vector<Ref<ItemTransport>> itemTransports;
  std::vector<Ref<ItemTransport_Done>> itemTransport_Dones;
  Ref<Transform> Point;                  // the pick-up point
  std::shared_ptr<AudioClip> soundFall;  // empty: the random put sound
  Vec2 spaceTouch{0, 2};                 // units from the finger to the carrier
  bool isEventMouseDrag = false;         // try to finish on every drag event
};

}  // namespace oj

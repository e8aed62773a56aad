// A straw drawn from its holder and put in the cup of juice. Its picture shows only while it is
// held; once in, the straw stands in the cup.
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class Level15_Straw : public IDragDropItem {
 public:
  DESCRIBE(Level15_Straw, IDragDropItem, Required(trfOrange, trfStraw, render))

  void OnDown() override {
    IDragDropItem::OnDown();
    ShowHeld(true);
  }

  void OnUpTrue() override {
    // No juice in the cup yet: nothing to drink through.
    if (!trfOrange->gameObject().activeSelf()) {
      OnUpFalse();
      return;
    }
    Show(trfStraw, true);
    ShowHeld(false);
    SetOrder(LayerDrop);
    MoveToDrop();
    gameObject().SetActive(false);
    Consume();
    Done();
  }

  void OnUpFalse() override {
    ShowHeld(false);
    RotateBack();
    MoveHome();
  }

  Ref<Transform> trfOrange;  // the juice in the cup
  Ref<Transform> trfStraw;   // the straw standing in the cup

 protected:
  void Start() override { StartAndSubscribe(); }

 private:
  void ShowHeld(bool on) { render->gameObject().SetActive(on); }
};

}  // namespace oj

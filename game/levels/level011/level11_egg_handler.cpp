// The egg: its two halves are carried together (the second takes the first's sorting order on
// every drag and release), and once the egg is in the cup both halves give way to the egg
// lying in the noodles.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/kit/phase/level_item_handler.h"

namespace oj {

class Level11_EggHandler : public Level_ItemHandler {
 public:
  DESCRIBE(Level11_EggHandler, Level_ItemHandler, Required(transSecondEgg, transResult), Optional(listSpriteRenderers),
           Calls(UpdateEggsResult, SetLayer))

  Ref<Transform> transSecondEgg;                         // the egg's second half
  Ref<Transform> transResult;                            // the egg in the cup
  std::vector<Ref<SpriteRenderer>> listSpriteRenderers;  // the scene's, then this object's and the second half's

  void UpdateEggsResult() {
    for (auto& r : listSpriteRenderers)
      if (r) r->SetEnabled(false);
    transResult->gameObject().SetActive(true);
  }

  void SetLayer() {
    if (listSpriteRenderers.empty() || !listSpriteRenderers.front()) return;
    const int order = listSpriteRenderers.front()->sortingOrder;
    for (size_t i = 1; i < listSpriteRenderers.size(); ++i)
      if (listSpriteRenderers[i]) listSpriteRenderers[i]->sortingOrder = order;
  }

  void OnCheckTouchDisable(TouchSpriteRenderer* t) override {
    if (t == touch.get()) UpdateEggsResult();
  }

 protected:
  void Start() override {
    Level_ItemHandler::Start();
    listSpriteRenderers.push_back(gameObject().GetComponent<SpriteRenderer>());
    listSpriteRenderers.push_back(transSecondEgg->gameObject().GetComponent<SpriteRenderer>());
    for (auto& r : listSpriteRenderers)
      if (r) r->SetEnabled(true);
    transResult->gameObject().SetActive(false);
    if (touch) {
      dragConnection_ = touch->eventOnMouseDrag.Connect(this, &Level11_EggHandler::SetLayer);
      upConnection_ = touch->eventOnMouseUp.Connect(this, &Level11_EggHandler::SetLayer);
    }
  }

  void OnDestroy() override {
    if (touch) {
      touch->eventOnMouseDrag.Disconnect(dragConnection_);
      touch->eventOnMouseUp.Disconnect(upConnection_);
    }
    Level_ItemHandler::OnDestroy();
  }

 private:
  ConnectionId dragConnection_ = 0;
  ConnectionId upConnection_ = 0;
};

}  // namespace oj

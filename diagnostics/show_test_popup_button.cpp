// A button of the SDK test scene that shows its test popup when hidden and hides it when shown.
#include "diagnostics/test_popup.h"
#include "engine/ui/button.h"

namespace oj {

class ShowTestPopupButton : public Behaviour {
 public:
  DESCRIBE(ShowTestPopupButton, Behaviour, Optional(testPopup))

  Ref<TestPopup> testPopup;  // none: the first one in the scene, inactive ones included

 protected:
  void Start() override {
    if (auto* button = gameObject().GetComponent<Button>()) button->onClick.AddListener(this, [this] { Toggle(); });
  }

 private:
  void Toggle() {
    if (!testPopup)
      for (Transform* root : engine().activeScene().roots())
        if (auto* p = root->gameObject().GetComponentInChildren<TestPopup>(true)) {
          testPopup = p;
          break;
        }
    if (!testPopup) return;
    GameObject& popup = testPopup->gameObject();
    popup.SetActive(!popup.activeSelf());
  }
};

}  // namespace oj

// A field that edits one text preference of the SDK test scene: it shows the stored text and
// its button stores what the field holds.
#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace oj {

class SetPlayerPref : public Behaviour {
 public:
  DESCRIBE(SetPlayerPref, Behaviour, Optional(playerPrefKey, input, button))

  std::string playerPrefKey = "test_device_id";
  Ref<InputField> input;
  Ref<Button> button;

 protected:
  void Start() override {
    if (input) input->SetText(Prefs::GetString(playerPrefKey, ""));
    if (button)
      button->onClick.AddListener(this, [this] {
        if (input) Prefs::SetString(playerPrefKey, input->GetText());
      });
  }
};

}  // namespace oj

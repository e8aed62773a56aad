// The loading label: the built-in word for the current language.
#include "engine/ui/text.h"
#include "game/shell/localize_manager.h"

namespace oj {

class UILoadingLocalize : public Behaviour {
 public:
  DESCRIBE(UILoadingLocalize, Behaviour, Optional(Bonus, txt))

  std::string Bonus;  // appended after the word
  Ref<Text> txt;

 protected:
  void Start() override {
    AfterReal(kDelay, [this] {
      if (!txt) txt = gameObject().GetComponent<Text>();
      if (!txt) return;
      LocalizeType type = LocalizeManager::Instance ? LocalizeManager::Instance->GetTypeLocalize() : LocalizeType::EN;
      txt->SetText(std::string(LocalizeManager::LoadingWord(type)) + Bonus);
      if (LocalizeManager::Instance)
        if (auto f = LocalizeManager::Instance->GetFontByType()) txt->SetFont(f);
    });
  }

 private:
  static constexpr float kDelay = 0.1f;  // real seconds, so the language has been chosen
};

}  // namespace oj

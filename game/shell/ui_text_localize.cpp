// A UI label bound to a text key that follows the language.
#include "engine/ui/text.h"
#include "game/shell/localize_manager.h"

namespace oj {

class UITextLocalize : public Behaviour {
 public:
  DESCRIBE(UITextLocalize, Behaviour, Optional(txt, Key, Bonus, outline))

  Ref<Text> txt;         // the label; none: the text on this object
  std::string Key;       // the English wording; empty: the label's own text
  std::string Bonus;     // appended after the translation
  bool outline = false;  // the label draws an outline, thinner for the CJK and Vietnamese font

  void Refresh() {
    if (!LocalizeManager::Instance || !txt) return;
    std::shared_ptr<Font> f;
    txt->SetText(LocalizeManager::Instance->GetTextByKey(Key, &f) + Bonus);
    if (f) txt->SetFont(f);
    if (outline)
      txt->outlineWidth =
          LocalizeManager::Instance->GetTypeLocalize() == LocalizeType::EN ? kOutlineLatin : kOutlineOther;
  }

 protected:
  void OnEnable() override {
    if (!txt) txt = gameObject().GetComponent<Text>();
    if (Key.empty() && txt) Key = txt->text;
    connection_ = LocalizeManager::Event_Localize().Connect(this, &UITextLocalize::Refresh);
    Refresh();
  }
  void OnDisable() override { LocalizeManager::Event_Localize().Disconnect(connection_); }

 private:
  static constexpr float kOutlineLatin = 4;  // canvas units
  static constexpr float kOutlineOther = 2;
  ConnectionId connection_ = 0;
};

}  // namespace oj

#pragma once
// The game's texts in English, Korean, Japanese and Vietnamese: the current language, the table
// from text keys (the English wording) to the four translations, and the two fonts. A missing
// key, or any key before the table has loaded, gives the key itself.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/font.h"
#include "game/shell/module.h"

namespace oj {

OJ_ENUM(LocalizeType, EN = 0, KR = 1, JP = 2, VN = 3)

class LocalizeManager : public Behaviour {
 public:
  DESCRIBE(LocalizeManager, Behaviour, Optional(fontEN, font))

  static inline Ref<LocalizeManager> Instance;

  // Key to the texts in LocalizeType order; none until the table has loaded.
  std::optional<std::map<std::string, std::vector<std::string>>> Localize;
  LocalizeType TypeLocalize = LocalizeType::EN;
  std::shared_ptr<Font> fontEN;  // English
  std::shared_ptr<Font> font;    // Korean, Japanese and Vietnamese

  // Raised whenever the language is set.
  static NoParamEvent& Event_Localize();

  std::string GetTextByKey(const std::string& Key, std::shared_ptr<Font>* fontOut = nullptr) const;
  void SetLocalizeType(LocalizeType Type);
  LocalizeType GetTypeLocalize() const { return TypeLocalize; }
  std::shared_ptr<Font> GetFontByType() const;

  // The language for a stored "Localize" value and a system language code ("ko", "ja" ...):
  // the stored one when it names a language, else the system's.
  static LocalizeType ChooseLanguage(int stored, const std::string& systemLanguage);
  // Rows of the table text; nothing when it is not a table of the expected shape.
  static std::optional<std::vector<std::vector<std::string>>> ParseTable(const std::string& json);
  // The built-in loading word of a language.
  static const char* LoadingWord(LocalizeType type);
  bool loaded() const { return Localize.has_value(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine LoadTable();
};

}  // namespace oj

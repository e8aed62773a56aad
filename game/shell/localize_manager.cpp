/*
 * Keeps the current language and the table of translated texts for the whole run. Start picks the
 * language, then LoadTable parses the table and fills it over several frames, and SetLocalizeType
 * announces it so that subscribers can ask for their texts again. Until then GetTextByKey answers
 * with the key itself.
 */
#include "game/shell/localize_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "platform/device/device_info.h"
#include "platform/storage/bounded_json.h"

namespace oj {

namespace {
constexpr int kRowsPerFrame = 10;  // so a long table does not stall the first frames
// Must match the number of columns ParseTable reads.
constexpr int kLanguages = 4;
}  // namespace

// Built on first use, so it can be subscribed to before a manager exists.
NoParamEvent& LocalizeManager::Event_Localize() {
  static NoParamEvent e;
  return e;
}

void LocalizeManager::Awake() {
  if (Instance && Instance.get() != this) {
    // The first manager stays; a later one removes itself and, not being Instance, leaves it alone
    // in OnDestroy.
    Destroy(&gameObject());
    return;
  }
  Instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

void LocalizeManager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

LocalizeType LocalizeManager::ChooseLanguage(int stored, const std::string& systemLanguage) {
  // A stored value that names no language (a hand-edited or foreign file) counts as no choice.
  if (stored >= 0 && stored < kLanguages) return static_cast<LocalizeType>(stored);
  // Only the first two letters count, so "ko-KR" gives Korean; an empty string matches nothing and
  // ends in English.
  const std::string code = systemLanguage.substr(0, 2);
  if (code == "vi") return LocalizeType::VN;
  if (code == "ko") return LocalizeType::KR;
  if (code == "ja") return LocalizeType::JP;
  return LocalizeType::EN;
}

void LocalizeManager::Start() {
  if (Instance.get() != this) return;
  TypeLocalize = ChooseLanguage(Prefs::GetInt("Localize", -1), platform::SystemLanguage());
  Run(LoadTable());
}

std::optional<std::vector<std::vector<std::string>>> LocalizeManager::ParseTable(const std::string& text) {
  auto json = platform::ParseBoundedJsonOrDiscarded(text);
  if (json.is_discarded() || !json.is_object() || !json.contains("Localize") || !json["Localize"].is_array())
    return std::nullopt;
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : json["Localize"]) {
    if (!row.is_object()) return std::nullopt;
    std::vector<std::string> texts;
    // GetTextByKey indexes these columns by the value of LocalizeType, so the order here must
    // follow that enum. A missing language adds an empty string to keep the later columns in
    // place.
    for (const char* key : {"English", "KR", "JP", "VN"}) {
      auto it = row.find(key);
      texts.push_back(it != row.end() && it->is_string() ? it->get<std::string>() : std::string());
    }
    rows.push_back(std::move(texts));
  }
  return rows;
}

Routine LocalizeManager::LoadTable() {
  std::optional<std::vector<std::vector<std::string>>> rows;
  if (auto asset = Resources::Load<TextAsset>("Localize")) rows = ParseTable(asset->text);
  if (!rows) {
    // Without a table every text shows its key, which is its English wording.
    LogWarning("Localize table missing or unreadable; texts stay in English");
    // An empty table lets the rest run as usual, so the language is still announced.
    rows.emplace();
  }
  std::map<std::string, std::vector<std::string>> table;
  for (size_t i = 0; i < rows->size(); ++i) {
    auto& row = (*rows)[i];
    table.emplace(row[0], row);  // a later row with the same key is ignored
    // Yields after rows 10, 20 and so on. The rows go into a local map, so no lookup in between
    // sees half a table.
    if (i % kRowsPerFrame == kRowsPerFrame - 1) co_await NextFrame();
  }
  Localize = std::move(table);
  // Reads the language now, so a change made during loading stands. This also stores a language
  // taken from the system, which later starts then find as the choice.
  SetLocalizeType(TypeLocalize);
}

std::string LocalizeManager::GetTextByKey(const std::string& Key, std::shared_ptr<Font>* fontOut) const {
  // Filled before the lookup, so the caller gets a font even when the key is unknown.
  if (fontOut) *fontOut = GetFontByType();
  if (!Localize) return Key;
  auto it = Localize->find(Key);
  if (it == Localize->end()) return Key;
  const auto index = static_cast<size_t>(TypeLocalize);
  if (index >= it->second.size()) return Key;
  return it->second[index];
}

void LocalizeManager::SetLocalizeType(LocalizeType Type) {
  // Set before the event is raised, so subscribers that look up texts get the new language.
  TypeLocalize = Type;
  if (Event_Localize().HasSubscribers()) Event_Localize().Raise();
  Prefs::SetInt("Localize", static_cast<int>(Type));
}

std::shared_ptr<Font> LocalizeManager::GetFontByType() const {
  return TypeLocalize == LocalizeType::EN ? fontEN : font;
}

// Needs no table, so it can be asked before LoadTable has finished.
const char* LocalizeManager::LoadingWord(LocalizeType type) {
  switch (type) {
    case LocalizeType::KR:
      return "로딩 중";
    case LocalizeType::JP:
      return "読み込み";
    case LocalizeType::VN:
      return "Đang tải";
    default:
      return "Loading";
  }
}

}  // namespace oj

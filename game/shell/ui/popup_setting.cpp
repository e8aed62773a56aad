/*
 * Drives the settings popup: on top of the switches it inherits, it folds a language chooser open
 * and shut, fills it with the languages not in use, and reports opening, closing and switch flips
 * to tracking. Start wires the buttons and CallStart prepares an opening. The language buttons
 * hold no language of their own: a slot number is looked up in a list rebuilt from the current
 * language, for the labels and for the choice alike.
 */
#include "game/shell/ui/popup_setting.h"

#include "game/shell/localize_manager.h"
#include "game/shell/module.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/popup_look.h"
#include "game/shell/ui/store_page.h"

namespace oj {

namespace {
// Indexed by the enum's integer value, so a new language needs an entry here and a higher bound in
// the OtherLanguages loop.
constexpr const char* kLanguageKeys[] = {"English", "Korean", "Japanese", "Vietnamese"};  // LocalizeType order

LocalizeType Current() {
  return LocalizeManager::Instance ? LocalizeManager::Instance->GetTypeLocalize() : LocalizeType::EN;
}

// The three languages other than the current one, in their table order.
std::vector<LocalizeType> OtherLanguages() {
  std::vector<LocalizeType> out;
  for (int t = 0; t < 4; ++t)
    if (static_cast<LocalizeType>(t) != Current()) out.push_back(static_cast<LocalizeType>(t));
  return out;
}

void Click(const std::string& shortcut) {
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::outgame, ScreenTracking::outgame, "settings", shortcut);
}
}  // namespace

void Popup_Setting::Start() {
  SwitchDialog::Start();
  btnLanguage->SetUpEvent([this] { OnLanguage(); });
  for (size_t k = 0; k < btnLanguages.size(); ++k)
    if (btnLanguages[k]) btnLanguages[k]->SetUpEvent([this, k] { ChooseSlot(static_cast<int>(k)); });
  OnShowLanguage();
}

void Popup_Setting::CallStart() {
  ShowSwitches();
  rectLanguage->SetSizeDelta(kFolded);
  rectLanguages->gameObject().SetActive(false);
  if (Module::CheckLongScreen()) ShowMediumBanner();
  StampOpenTime();
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, "popup_setting", ActionShowUITracking::open,
                                   LocationTracking::outgame, ScreenTracking::outgame, "setting");
}

void Popup_Setting::TrackSwitch(const std::string& shortcut) { Click(shortcut); }

void Popup_Setting::OnLanguage() {
  // The fold state has no field of its own: the frame's height is the state. The exact comparison
  // works because the height is set from these same two constants.
  bool folded = rectLanguage->sizeDelta().y == kFolded.y;
  rectLanguage->SetSizeDelta(folded ? kUnfolded : kFolded);
  rectLanguages->gameObject().SetActive(folded);
}

void Popup_Setting::OnShowLanguage() {
  ShowLocalized(*txtLanguage, kLanguageKeys[static_cast<int>(Current())]);
  auto others = OtherLanguages();
  for (size_t k = 0; k < txtLanguages.size() && k < others.size(); ++k)
    if (txtLanguages[k]) {
      ShowLocalized(*txtLanguages[k], kLanguageKeys[static_cast<int>(others[k])]);
      // Every name takes the current language's font, as the head does.
      if (txtLanguage->font) txtLanguages[k]->SetFont(txtLanguage->font);
    }
}

// The slot counts among the other languages, not in the table: with Korean (1) current the list is
// 0, 2, 3, so slot 1 picks Japanese. The labels are refreshed afterwards because the language just
// left takes a slot again.
void Popup_Setting::ChooseSlot(int slot) {
  auto others = OtherLanguages();
  if (slot < 0 || slot >= static_cast<int>(others.size())) return;
  if (LocalizeManager::Instance) LocalizeManager::Instance->SetLocalizeType(others[static_cast<size_t>(slot)]);
  OnShowLanguage();
}

void Popup_Setting::RateUs() { OpenStorePage(); }

void Popup_Setting::OnHide() {
  HideMediumBanner();
  HideWhenIdle();
}

void Popup_Setting::OnBackPressed() {
  if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Setting>();
  int s = SecondsOpen();
  QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::outgame, "settings", LocationTracking::outgame,
                                         ScreenTracking::outgame, "settings", s);
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, "popup_setting", ActionShowUITracking::close,
                                   LocationTracking::outgame, ScreenTracking::outgame, "setting");
}

}  // namespace oj

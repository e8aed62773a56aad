/*
 * Connects the performers, the tray and BandManager while the popup is open. CallStart fits the
 * stage, hands each performer the instrument of its slot and lets the icons tint themselves; from
 * then on the performers call back, OneBand for solo, SetBand and OffBand to keep the tints
 * matched to what is held. The popup keeps no line-up of its own, so opening and closing both rely
 * on BandManager's.
 */
#include "game/shell/band/popup_lazlo.h"

#include "game/shell/band/band_manager.h"
#include "game/shell/module.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/popup_setting.h"

namespace oj {

namespace {
constexpr const char* kName = "popup_mixmusic";
constexpr const char* kPlacement = "mixmusic";
constexpr float kStageHeight = 1920;  // canvas units the stage is laid out for
}  // namespace

void Popup_Lazlo::Start() {
  if (btnSetting) btnSetting->SetUpEvent([this] { OnSetting(); });
}

// Scale and height offset are reset before measuring, otherwise a second opening would measure the
// result of the first. With a measured height of 1600, the offset becomes 320, which lays the
// stage out at 1920, and the scale 1600 / 1920, about 0.83, brings it back to 1600 on screen.
void Popup_Lazlo::FitStage() {
  if (!rectStage) return;
  rectStage->transform().SetLocalScale(Vec3(1));
  rectStage->SetSizeDelta({rectStage->sizeDelta().x, 0});
  rectStage->ForceLayout();
  const float height = rectStage->rect().height();
  // At 1920 or more the stage keeps scale 1 and its stretched height; a height of zero or less
  // gives no usable scale.
  if (height <= 0 || height >= kStageHeight) return;
  rectStage->SetSizeDelta({rectStage->sizeDelta().x, kStageHeight - height});
  rectStage->transform().SetLocalScale(Vec3(height / kStageHeight, height / kStageHeight, 1));
}

void Popup_Lazlo::CallStart() {
  FitStage();
  BandManager* band = BandManager::Instance.get();
  for (size_t i = 0; i < taskLazlos.size(); ++i)
    if (taskLazlos[i]) {
      const int slot = static_cast<int>(i);
      // The position in taskLazlos is the slot number, so reordering that list moves instruments
      // between performers. Without a BandManager they all start empty.
      taskLazlos[i]->CallStart(band ? band->GetBandByIndex(slot) : TypeBand::None, this, slot);
    }
  for (auto& icon : taskBands)
    if (icon) icon->CallStart(this);
  StampOpenTime();
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, kName, ActionShowUITracking::open, LocationTracking::outgame,
                                   ScreenTracking::outgame, kPlacement);
}

void Popup_Lazlo::OnHide() { HideWhenIdle(); }

void Popup_Lazlo::OnBackPressed() {
  if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Lazlo>();
  if (BandManager::Instance) BandManager::Instance->Play();
  QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::outgame, kPlacement, LocationTracking::outgame,
                                         ScreenTracking::outgame, kPlacement, SecondsOpen());
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, kName, ActionShowUITracking::close, LocationTracking::outgame,
                                   ScreenTracking::outgame, kPlacement);
}

void Popup_Lazlo::OneBand(TaskLazlo* task, bool on) {
  // With solo on, the expression is true only for the soloist; with solo off it is true for
  // everyone, including a performer muted by hand before the solo.
  for (auto& performer : taskLazlos)
    if (performer) performer->OnOffMusic(!on || performer.get() == task);
}

void Popup_Lazlo::SetBand(TaskBand* task, TypeBand oldBand) {
  // For a performer that held nothing, oldBand is None, which matches no icon as long as every
  // icon names an instrument.
  OffBand(oldBand);
  if (task) task->SetBand(true);
}

void Popup_Lazlo::OffBand(TypeBand band) {
  for (auto& icon : taskBands)
    if (icon && icon->GetBand() == band) {
      icon->SetBand(false);
      return;
    }
}

void Popup_Lazlo::OnSetting() {
  if (DialogManager::Instance)
    if (auto* setting = DialogManager::Instance->OpenDialog<Popup_Setting>()) setting->CallStart();
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::outgame, ScreenTracking::outgame, kPlacement,
                                              "settings");
}

}  // namespace oj

#pragma once
// The band popup: seven performers on a stage over a tray of the eight instruments. It fills the
// performers and the tray from the band's line-up when it opens, passes drops, solo and stop
// between performers and tray, and restarts the band from its line-up when it closes (which also
// clears every mute and solo made here).
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/shell/band/task_band.h"
#include "game/shell/band/task_lazlo.h"
#include "game/shell/ui/dialog.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class Popup_Lazlo : public Dialog {
  DESCRIBE(Popup_Lazlo, Dialog, Required(taskLazlos, taskBands), Optional(btnSetting, rectStage), Calls(OnSetting))

  void CallStart();
  void OnHide() override;
  void OnBackPressed() override;
  // Solo on: only `task` is heard; solo off: every performer is heard again.
  void OneBand(TaskLazlo* task, bool on);
  // A drop: the icon of the performer's previous instrument turns available, the dropped one
  // is tinted.
  void SetBand(TaskBand* task, TypeBand oldBand);
  // The first icon of `band` turns available.
  void OffBand(TypeBand band);
  void OnSetting();

  std::vector<Ref<TaskLazlo>> taskLazlos;  // the performers, in slot order
  std::vector<Ref<TaskBand>> taskBands;    // the tray's icons
  Ref<UIButton> btnSetting;
  // The performers and the tray, laid out on a 1080 x 1920 stage; on a screen shorter than that
  // the stage shrinks to fit it, on a taller one it stretches with the backdrop's risers.
  Ref<RectTransform> rectStage;

 protected:
  void Start() override;

 private:
  void FitStage();
};

}  // namespace oj

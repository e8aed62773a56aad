#pragma once
// A drop-down list: it shows the chosen option's text; a click opens the list of options below
// it, over everything else on the canvas, and a click on an option chooses it and closes the
// list. A click beside the list closes it and keeps the choice.
//
//   Dropdown: {captionText: remoteKey/label, options: [start_level_show_interstitial, interstitial_time_gap],
//              value: 0, onValueChanged: [panel.OnKeyChosen]}
//
// itemHeight is the height of one option in canvas units. onValueChanged carries the new index
// and follows every change of the choice.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace oj {

class Dropdown : public Behaviour, public PointerClickHandler {
  DESCRIBE(Dropdown, Behaviour, Optional(captionText, options, value, interactable, itemHeight, onValueChanged))

  // The list's canvas order: over the popups and panels of any canvas.
  static constexpr int kListOrder = 30000;

  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Chooses an option (clamped to the list); raises onValueChanged when the choice changed.
  void SetValue(int index);
  int GetValue() const { return value; }
  // The chosen option's text; empty when there are no options.
  std::string SelectedText() const;
  void RefreshShownValue();

  void Show();
  void Hide();
  bool expanded() const { return static_cast<bool>(list_); }
  // The option rows of the open list, in order (empty when closed).
  std::vector<GameObject*> Items() const;

  void OnPointerClick(PointerEventData& e) override;

  Ref<Text> captionText;
  std::vector<std::string> options;
  int value = 0;
  bool interactable = true;
  float itemHeight = 80;  // canvas units
  Event<int> onValueChanged;

 protected:
  void Start() override { RefreshShownValue(); }
  void OnDisable() override { Hide(); }

 private:
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace oj

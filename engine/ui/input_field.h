#pragma once
// A one-line text field. A click on it takes the keyboard; typed keys edit its text (letters,
// digits, space and a few signs; Backspace deletes, Return or Escape ends the edit), and a press
// anywhere else ends the edit too. `textComponent` shows the text (with a caret while editing),
// `placeholder` shows while the text is empty.
//
//   InputField: {textComponent: field/text, placeholder: field/hint, contentType: IntegerNumber,
//                characterLimit: 5, onEndEdit: [chooser.ChooseLevel]}
//
// contentType IntegerNumber takes digits only (and a leading "-"). onValueChanged follows every
// change of the text, onEndEdit the end of an edit; both carry the text.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace oj {

OJ_ENUM(InputContentType, Standard, IntegerNumber)

class InputField : public Behaviour, public PointerClickHandler {
  DESCRIBE(InputField, Behaviour,
           Optional(textComponent, placeholder, text, characterLimit, contentType, interactable, onValueChanged,
                    onEndEdit))

  static constexpr const char* kCaret = "|";

  // Sets the text as written (cut to the limit), without an edit; raises onValueChanged when it changed.
  void SetText(std::string value);
  const std::string& GetText() const { return text; }
  bool isFocused() const { return focused_; }
  // Starts and ends an edit as a click and a press elsewhere would.
  void ActivateInputField();
  void DeactivateInputField();
  // Types characters into the field while it is being edited, as the keyboard does.
  void Type(std::string_view characters);
  void Backspace();

  void OnPointerClick(PointerEventData& e) override;

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  std::string text;
  int characterLimit = 0;  // characters; 0 for no limit
  InputContentType contentType = InputContentType::Standard;
  bool interactable = true;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

 protected:
  void Start() override { Refresh(); }
  void Update() override;
  void OnDisable() override;

 private:
  bool Accepts(char c) const;
  void Refresh();
  bool focused_ = false;
  bool pressedOnField_ = false;
};

}  // namespace oj

// Shows one remote-configuration value live, in a world text, a UI text or both, from 3 s of
// game time after the start on.
#include <charconv>

#include "engine/ui/text.h"
#include "kernel/remote_config_helper.h"
#include "kernel/remote_config_key.h"

namespace oj {

// The world text's side (world_text_access.cpp): the drawing module and the UI canvas each name
// their own text anchors, so one file cannot include both.
Component* FindWorldText(GameObject& o);
void SetWorldText(Component& text, const std::string& value);

class TextRemoteConfig : public Behaviour {
 public:
  DESCRIBE(TextRemoteConfig, Behaviour, Optional(key, useString, stringKey))

  static constexpr double kQuietSeconds = 3;  // game seconds after start with nothing shown

  void Set(const std::string& me) {
    if (Text1) SetWorldText(*Text1, me);
    if (Text2) Text2->SetText(me);
  }

  RemoteConfigKey key = static_cast<RemoteConfigKey>(0);
  bool useString = false;
  std::string stringKey;

 protected:
  void Start() override {
    Text1 = FindWorldText(gameObject());
    Text2 = gameObject().GetComponent<Text>();
  }
  void Update() override {
    if (time().time <= kQuietSeconds) return;
    if (useString)
      Set(EnumName(key) + "= " + stringKey + " " + Shortest(RemoteConfigHelper::GetValueDouble(stringKey)));
    else
      Set(EnumName(key) + "= " + Shortest(RemoteConfigHelper::GetValueDouble(key)));
  }

 private:
  // The shortest text that reads back as the same number ("30", "0.5").
  static std::string Shortest(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  }

  Ref<Component> Text1;  // a world text
  Ref<Text> Text2;
};

}  // namespace oj

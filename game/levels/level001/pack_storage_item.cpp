// The bag of the unpacking level: it drops into view, the objects inside fly out one after
// another onto the floor, and the bag leaves.
#include <charconv>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/shell/module.h"
#include "kernel/remote_config_controller.h"

namespace oj {

namespace {
// The remote value "ablv1" as a decimal integer: 0 lands each object on its own fixed point,
// anything else scatters them. A value that is empty or not an integer reads 0, so the level
// always opens with its fixed layout rather than not at all.
int ReadLandingChoice(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}
}  // namespace

class PackStorageItem : public Behaviour {
 public:
  DESCRIBE(PackStorageItem, Behaviour, Required(itemsInBag), Optional(trfBag))

  static constexpr float kEntranceDelay = 1.0f;  // real seconds before the bag drops in
  static constexpr float kArrivalY = -6.0f;      // world y where the bag comes to rest
  static constexpr float kDropSeconds = 1.5f;
  static constexpr float kGapSeconds = 0.125f;  // between two objects leaving the bag
  static constexpr float kFlightSeconds = 0.25f;
  static constexpr float kLeaveY = -16.76f;  // world y below the screen
  static constexpr float kLeaveSeconds = 0.75f;
  static constexpr Vec2 kScatterMin{-3.5f, -4.0f};  // world box of scattered landings
  static constexpr Vec2 kScatterMax{3.5f, 6.0f};
  static constexpr float kScatterDepthStep = 0.01f;  // each later object lies this much in front

  std::vector<Ref<Transform>> itemsInBag;  // the objects that come out, in order of leaving
  std::vector<Vec3> trfBag;                // world landing point of each object (fixed layout)

 protected:
  void Start() override {
    landing_ = ReadLandingChoice(RemoteText());
    AfterReal(kEntranceDelay, [this] {
      Tween(transform()).MoveY(kArrivalY, kDropSeconds).Ease(Ease::OutBack).OnComplete([this] { Unpack(); });
    });
  }

 private:
  static std::string RemoteText() {
    SharedRemoteConfigController* remote = SharedRemoteConfigController::Current();
    return remote ? remote->GetValue("ablv1").StringValue : std::string();
  }

  void Unpack() {
    float frame = time().unscaledDelta;
    for (size_t i = 0; i < itemsInBag.size(); ++i) {
      AfterReal(static_cast<float>(i) * kGapSeconds + frame, [this, i] { Throw(i); });
    }
    AfterReal(static_cast<float>(itemsInBag.size()) * kGapSeconds + frame,
              [this] { Tween(transform()).MoveY(kLeaveY, kLeaveSeconds).Ease(Ease::InBack); });
  }

  void Throw(size_t i) {
    Ref<Transform> item = itemsInBag[i];
    if (!item) return;
    // The objects ride in the bag until they leave it; out of it they belong to the room.
    if (item->IsChildOf(transform())) item->SetParent(transform().parent(), true);
    Vec3 target = item->position();
    if (landing_ == 0) {
      if (i < trfBag.size()) target = trfBag[i];
    } else {
      float x = Module::EasyRandom(kScatterMin.x, kScatterMax.x);
      float y = Module::EasyRandom(kScatterMin.y, kScatterMax.y);
      target = {x, y, -kScatterDepthStep * static_cast<float>(i)};
    }
    Tween(*item).Move(target, kFlightSeconds).Ease(Ease::OutCubic).OnComplete([] { level_link::PlayPut(nullptr); });
  }

  int landing_ = 0;
};

}  // namespace oj

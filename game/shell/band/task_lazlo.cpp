/*
 * Keeps one performer's instrument, controls, sound and animation in step. CallStart shows what
 * the slot already holds without touching the sound, while OnDrop and OnStop change the holding
 * and report it to BandManager and the popup. SetUpAnimation picks the skin and first animation
 * from resource, and Update counts down to each performance. Animation changes all go through
 * Play, which keeps at most one completion step pending.
 */
#include "game/shell/band/task_lazlo.h"

#include "game/shell/band/band_manager.h"
#include "game/shell/band/popup_lazlo.h"
#include "game/shell/band/task_band.h"

namespace oj {

namespace {
constexpr const char* kIdle = "Idle";
constexpr const char* kIdleSuffix = "_Idle";
}  // namespace

void TaskLazlo::Start() {
  btnMusic->SetUpEvent([this] { OnMusic(); });
  btnOne->SetUpEvent([this] { OnOne(); });
  btnStop->SetUpEvent([this] { OnStop(); });
  drop->SetUpEventDrop([this](Component* c) { OnDrop(dynamic_cast<TaskBand*>(c)); });
}

void TaskLazlo::CallStart(TypeBand band, Popup_Lazlo* popup, int slot) {
  parent = popup;
  resource = band;
  index = slot;
  rectControl->gameObject().SetActive(band != TypeBand::None);
  imgMusic->SetSprite(sprOnMusic);
  imgOne->SetSprite(sprOffOne);
  SetUpAnimation();
}

void TaskLazlo::OnDrop(TaskBand* icon) {
  // Only an available instrument joins: one already played by someone stays where it is, so no
  // instrument is ever held twice (stopping one holder would silence the other).
  if (!icon || !icon->IsAvailable()) return;
  // This must come before SetBand, which overwrites resource. When Guitar is dropped on a
  // performer holding Drum, the Drum icon is freed and Guitar tinted here, then the tracks and the
  // slot change.
  if (parent) parent->SetBand(icon, resource);
  SetBand(icon->GetBand());
  // PlayBand has just made the track audible, so a mute shown for the previous instrument must not
  // stay on the button.
  imgMusic->SetSprite(sprOnMusic);
  imgOne->SetSprite(sprOffOne);
  SetUpAnimation();
}

void TaskLazlo::SetBand(TypeBand band) {
  BandManager* manager = BandManager::Instance.get();
  // StopBand empties the slot, so it has to run before PlayBand fills it; the other way round the
  // new instrument would be lost from the line-up.
  if (resource != TypeBand::None && manager) manager->StopBand(resource, index);
  resource = band;
  rectControl->gameObject().SetActive(true);
  if (manager) manager->PlayBand(band, index);
}

void TaskLazlo::OnMusic() {
  // The sprite on the button is the only record of the mute state.
  const bool on = !IsMusicOn();
  imgMusic->SetSprite(on ? sprOnMusic : sprOffMusic);
  if (BandManager::Instance) BandManager::Instance->PlayBandLocal(resource, on);
}

void TaskLazlo::OnOne() {
  const bool solo = !IsOneOn();
  imgOne->SetSprite(solo ? sprOnOne : sprOffOne);
  if (parent) parent->OneBand(this, solo);
}

void TaskLazlo::OnOffMusic(bool on) {
  if (resource == TypeBand::None) return;
  imgMusic->SetSprite(on ? sprOnMusic : sprOffMusic);
  if (BandManager::Instance) BandManager::Instance->PlayBandLocal(resource, on);
}

void TaskLazlo::OnStop() {
  // Both calls need the instrument still held, so resource is cleared after them.
  if (BandManager::Instance) BandManager::Instance->StopBand(resource, index);
  if (parent) parent->OffBand(resource);
  resource = TypeBand::None;
  rectControl->gameObject().SetActive(false);
  Dress(kIdle);
  Play(kIdle);
}

void TaskLazlo::SetUpAnimation() {
  if (resource == TypeBand::None) {
    Dress(kIdle);
    Play(kIdle);
    return;
  }
  const std::string name = EnumName(resource);
  Dress(name);
  const float period = PerformanceSeconds(resource);
  if (period <= 0) {
    Play(name);
    return;
  }
  Play(name + kIdleSuffix);
  // The first performance comes one full period after the instrument is taken, 3.5 seconds for
  // Mic_1.
  currentTime = period;
}

void TaskLazlo::Update() {
  if (!rectControl->gameObject().activeSelf()) return;
  const float period = PerformanceSeconds(resource);
  if (period <= 0) return;
  currentTime -= time().delta;
  if (currentTime > 0) return;
  // The countdown restarts as the performance begins, so the idle stretch is the period less the
  // performance's length. Overshoot is dropped: from 0.01 a frame of 0.03 gives -0.02, and the
  // count restarts at the full period.
  currentTime = period;
  const std::string name = EnumName(resource);
  std::string performance = name;
  if (resource == TypeBand::Clap) performance += random().Range(0, 2) == 0 ? "_1" : "_2";
  // The idle name is captured by value because the step runs after this call has returned. Both
  // Clap_1 and Clap_2 lead back to Clap_Idle.
  Play(performance, [this, idle = name + kIdleSuffix] { Play(idle); });
}

void TaskLazlo::Dress(const std::string& name) {
  Skeleton& s = anim->skeleton();
  const SkeletonData& data = *anim->skeletonData;
  // A new skin is built each time, so the shared ones in the skeleton data are not altered. A name
  // with no skin is skipped and the other is worn alone.
  auto worn = std::make_shared<Skin>(look + "+" + name);
  if (auto instrument = data.FindSkin(name)) worn->AddSkin(*instrument);
  if (auto own = data.FindSkin(look)) worn->AddSkin(*own);
  s.SetSkin(worn);
  s.SetSlotsToSetupPose();
}

void TaskLazlo::Play(const std::string& name, std::function<void()> then) {
  // Every play replaces the completion step still pending, so a performance cut short never
  // brings back an older animation.
  if (pending_) StopRoutine(pending_);
  pending_ = 0;
  auto entry = anim->state().SetAnimation(0, name, true);
  // If the animation cannot be set, currentAnimation_ keeps its old value, but the pending step is
  // already cancelled.
  if (!entry) return;
  currentAnimation_ = name;
  // Slots start from the setup pose, so nothing an earlier animation keyed (a singing mouth)
  // stays on in one that does not key it.
  Skeleton& s = anim->skeleton();
  s.SetSlotsToSetupPose();
  anim->state().Apply(s);
  if (then) pending_ = Run(After(entry->AnimationEnd(), std::move(then)));
}

Routine TaskLazlo::After(float seconds, std::function<void()> then) {
  co_await Seconds(seconds);
  // Cleared before then() runs, because then() may call Play, which would otherwise stop the very
  // routine it is running in.
  pending_ = 0;
  then();
}

}  // namespace oj

/*
 * Keeps one playing entry per track, moves them on in Update and poses a skeleton from them in
 * Apply. SetAnimation puts a new entry on a track; Update adds the scaled step to its time, then
 * raises the events crossed and then the completions. Apply only reads the times, so it shows what
 * the last Update left.
 */
#include "engine/animation/animation_state.h"

#include <cmath>

#include "engine/core/log.h"

namespace oj {

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const SkeletalAnimation* anim = data_->FindAnimation(name);
  if (!anim || track < 0) {
    LogError("skeleton '" + data_->name() + "' has no animation '" + std::string(name) + "'");
    return nullptr;
  }
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
  auto entry = std::make_shared<TrackEntry>();
  entry->animation_ = anim;
  entry->track_ = track;
  entry->loop = loop;
  tracks_[static_cast<size_t>(track)] = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
  if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[static_cast<size_t>(track)].reset();
}

void AnimationState::Update(float dt) {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> e = tracks_[i];  // callbacks may replace it
    if (!e) continue;
    const double from = e->fresh_ ? -1.0 : e->trackTime;
    e->fresh_ = false;
    e->trackTime += static_cast<double>(dt) * e->timeScale;
    const double to = e->trackTime;
    const SkeletalAnimation& anim = *e->animation_;
    // Callbacks may replace or clear this track; the rest of the old entry's events and
    // completions are then dropped.
    auto current = [&] { return i < tracks_.size() && tracks_[i] == e; };
    ForEachEventCrossed(anim.eventTimes, anim.duration, e->loop, from, to, [&](size_t k) {
      SkeletonEvent ev{&anim.events[k], anim.events[k].time};
      e->Event.Raise(*e, ev);
      Event.Raise(*e, ev);
      return current();
    });
    if (!current()) continue;
    // Completion at the end of each pass (once for a one-shot entry).
    const double length = anim.duration;
    // Counts the ends passed in this step: with length 2, going from 1.5 to 4.5 gives 2 - 0 = 2
    // passes. A fresh entry's -1 is raised to 0, as its floor of -1 would add a pass that never
    // played.
    int passes = 0;
    if (e->loop && length > 0) {
      passes = static_cast<int>(std::floor(to / length) - std::floor(std::max(from, 0.0) / length));
    } else if (!e->completed_ && to + 1e-9 >= length) {
      passes = 1;
      e->completed_ = true;
    }
    for (int p = 0; p < passes && current(); ++p) {
      e->Complete.Raise(*e);
      Complete.Raise(*e);
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Without this reset, bones that no track moves would keep an earlier pose.
  skeleton.SetBonesToSetupPose();
  for (auto& e : tracks_) {
    if (!e) continue;
    const double length = e->animation_->duration;
    double t = e->trackTime;
    // With length 2 and time 5, a loop poses at 1 and a one-shot entry holds its end at 2.
    if (length > 0) t = e->loop ? std::fmod(t, length) : std::min(t, length);
    e->animation_->Apply(skeleton, static_cast<float>(t));
  }
}

}  // namespace oj

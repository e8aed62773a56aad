#pragma once
// Plays skeletal animations on numbered tracks; later tracks pose over earlier ones. Each
// track plays one entry at a time with its own time scale; completion fires at the end of
// every pass, and events fire exactly once per pass, also when a step skips past them.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/signal.h"

namespace oj {

struct SkeletonEvent {
  const SkeletonEventData* data = nullptr;
  float time = 0;  // seconds into the animation
};

class TrackEntry {
 public:
  const SkeletalAnimation& animation() const { return *animation_; }
  int trackIndex() const { return track_; }
  bool loop = false;
  float timeScale = 1;
  // Seconds played, counting every pass.
  double trackTime = 0;
  float AnimationEnd() const { return animation_->duration; }

  Signal<TrackEntry&> Complete;
  Signal<TrackEntry&, const SkeletonEvent&> Event;

 private:
  friend class AnimationState;
  const SkeletalAnimation* animation_ = nullptr;
  int track_ = 0;
  bool fresh_ = true;
  bool completed_ = false;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  // Replaces what plays on the track; null (and an error) when the animation does not exist.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks() { tracks_.clear(); }

  // Advances every track by `dt` seconds (each scaled by its entry's time scale).
  void Update(float dt);
  // Poses the skeleton: bones from their setup pose, then every track in order.
  void Apply(Skeleton& skeleton) const;

  // Raised for every track, after the entry's own callbacks.
  Signal<TrackEntry&> Complete;
  Signal<TrackEntry&, const SkeletonEvent&> Event;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace oj

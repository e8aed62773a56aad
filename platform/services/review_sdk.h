#pragma once
// The store's in-app review flow: a prepared flow (requested ahead) is launched once, and the
// store then shows its own review card. The local stand-in journals both calls and answers on a
// later poll; "requestReviewFlow" and "launchReviewFlow" can be told to fail.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/stand_in.h"
#include "platform/services/task_result.h"

namespace oj::platform {

// A prepared review flow; good for one launch.
struct ReviewInfo {
  std::string token;
};

class ReviewSdk {
 public:
  virtual ~ReviewSdk() = default;
  virtual void RequestReviewFlow(std::function<void(const TaskResult<std::shared_ptr<ReviewInfo>>&)> done) = 0;
  virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info,
                                std::function<void(const TaskResult<bool>&)> done) = 0;
};

class LocalReview : public StandIn, public ReviewSdk {
 public:
  LocalReview() : StandIn("review") {}
  void RequestReviewFlow(std::function<void(const TaskResult<std::shared_ptr<ReviewInfo>>&)> done) override;
  void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(const TaskResult<bool>&)> done) override;
};

}  // namespace oj::platform

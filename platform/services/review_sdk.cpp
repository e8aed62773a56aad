/*
 * Plays both steps of the review flow locally: each call settles its outcome and journals itself
 * at once, then queues a closure that builds the result and passes it to the caller.
 */
#include "platform/services/review_sdk.h"

namespace oj::platform {

void LocalReview::RequestReviewFlow(std::function<void(const TaskResult<std::shared_ptr<ReviewInfo>>&)> done) {
  // Asked now and captured by value, so the queued answer reflects the state at the time of the
  // call.
  bool fail = ShouldFail("requestReviewFlow");
  Write("requestReviewFlow");
  Answer([done, fail] {
    TaskResult<std::shared_ptr<ReviewInfo>> r;
    if (fail) {
      r.status = TaskStatus::Faulted;
      r.errorCode = 1;
      r.errorMessage = "review flow unavailable";
    } else {
      r.value = std::make_shared<ReviewInfo>(ReviewInfo{"local-review"});
    }
    if (done) done(r);
  });
}

void LocalReview::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info,
                                   std::function<void(const TaskResult<bool>&)> done) {
  // ShouldFail stands first so that it is consulted even when info is null; a null info then fails
  // the launch by itself and is journaled with an empty token.
  bool fail = ShouldFail("launchReviewFlow") || !info;
  Write("launchReviewFlow", {{"token", info ? info->token : ""}});
  Answer([done, fail] {
    TaskResult<bool> r;
    if (fail) {
      r.status = TaskStatus::Faulted;
      r.errorCode = 1;
      r.errorMessage = "review flow could not start";
    } else {
      r.value = true;
    }
    if (done) done(r);
  });
}

}  // namespace oj::platform

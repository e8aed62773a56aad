#include "platform/device/advertising_id.h"

#include <utility>

namespace oj::platform {

namespace {

// Desktop systems keep no advertising identifier; the answer says so as a phone without one
// would.
AdvertisingId ReadAdvertisingId() {
  AdvertisingId answer;
  answer.error = "this system has no advertising identifier";
  return answer;
}

}  // namespace

void AdvertisingIdSource::Request(Done done) { waiting_.push_back(std::move(done)); }

void AdvertisingIdSource::Poll() {
  if (waiting_.empty()) return;
  std::vector<Done> now;
  now.swap(waiting_);
  AdvertisingId answer = ReadAdvertisingId();
  for (auto& done : now) {
    if (done) done(answer);
  }
}

}  // namespace oj::platform

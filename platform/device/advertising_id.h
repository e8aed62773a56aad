#pragma once
// The device's advertising identifier, asked for asynchronously as on phones: the answer comes
// on a later Poll, never inside Request.
#include <functional>
#include <string>
#include <vector>

namespace oj::platform {

struct AdvertisingId {
  std::string id;  // UUID form; empty when there is none
  bool trackingEnabled = false;
  std::string error;  // why there is none, empty when the id was read
};

class AdvertisingIdSource {
 public:
  using Done = std::function<void(const AdvertisingId&)>;

  void Request(Done done);
  // Delivers the answers to requests made before this call.
  void Poll();
  int Pending() const { return static_cast<int>(waiting_.size()); }

 private:
  std::vector<Done> waiting_;
};

}  // namespace oj::platform

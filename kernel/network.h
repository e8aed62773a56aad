#pragma once
// The HTTP client the publisher services share, and the frame step that polls it and the
// remote-configuration client. No frame ever waits on the network: answers arrive in a later
// frame's poll.
#include <memory>

#include "engine/core/engine.h"
#include "platform/net/http_client.h"

namespace oj {

class Network {
 public:
  // The app installs the libcurl client; tests install fakes. Null: requests cannot be made.
  static void SetHttpClient(std::shared_ptr<platform::HttpClient> client);
  static platform::HttpClient* Http();
};

class ServicePump : public System {
 public:
  explicit ServicePump(Engine&) {}
  SystemOrder order() const override { return SystemOrder::Services; }
  void OnInput() override;
};

}  // namespace oj

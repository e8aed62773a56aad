/*
 * Keeps the shared HTTP client in one function-local static and polls it in the input step.
 */
#include "kernel/network.h"

#include "kernel/remote_config_controller.h"

namespace oj {
namespace {
std::shared_ptr<platform::HttpClient>& Slot() {
  static std::shared_ptr<platform::HttpClient> client;
  return client;
}
}  // namespace

void Network::SetHttpClient(std::shared_ptr<platform::HttpClient> client) { Slot() = std::move(client); }
platform::HttpClient* Network::Http() { return Slot().get(); }

void ServicePump::OnInput() {
  if (auto* http = Network::Http()) http->Poll();
  // ClientIfMade creates nothing, unlike firebaseRemote, so polling alone never builds the remote
  // client.
  if (auto* remote = SharedRemoteConfigController::ClientIfMade()) remote->Poll();
}

}  // namespace oj

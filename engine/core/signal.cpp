#include "engine/core/signal.h"

#include <mutex>
#include <unordered_map>

namespace oj {

namespace {

struct Registry {
  std::mutex mutex;  // signals are made on the main thread, but tests may make them elsewhere
  std::unordered_map<const void*, SignalRegistry::CountFn> signals;
};

// Never destroyed: signals held in statics outlive any ordering of static destructors.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

}  // namespace

void SignalRegistry::Add(const void* signal, CountFn count) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.signals[signal] = count;
}

void SignalRegistry::Remove(const void* signal) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.signals.erase(signal);
}

int SignalRegistry::LiveSubscriptions() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  int n = 0;
  for (auto& [signal, count] : r.signals) n += count(signal);
  return n;
}

}  // namespace oj

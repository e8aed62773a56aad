#include "game/shell/level_scene_name.h"

#include <cctype>

#include "engine/core/engine.h"

namespace oj {

int LevelNumberOf(const std::string& sceneName) {
  if (sceneName.size() <= 5) return 0;
  int n = 0;
  for (size_t i = 5; i < sceneName.size() && std::isdigit(static_cast<unsigned char>(sceneName[i])); ++i) {
    if (n > 100000) break;  // no level has so many digits; keeps the number in range
    n = n * 10 + (sceneName[i] - '0');
  }
  return n;
}

bool IsSpecialScene(const std::string& sceneName) { return sceneName.rfind("SPCLV", 0) == 0; }

std::string ActiveSceneName() { return Engine::HasCurrent() ? Engine::Current().activeScene().name() : std::string(); }

}  // namespace oj

#pragma once
// Supplies the level to report and the game mode for analytics parameters. A game may put a
// component implementing it on the object named by the kernel; otherwise the dummy reads what the
// level-start record stored.
#include <string>

#include "engine/core/prefs.h"

namespace oj {

class ILogParameterValueRetriever {
 public:
  virtual ~ILogParameterValueRetriever() = default;
  virtual int LevelDisplay() = 0;
  virtual std::string Mode() = 0;
};

class DummyLogParameterValueRetriever final : public ILogParameterValueRetriever {
 public:
  int LevelDisplay() override { return UserPropertyLevel(); }
  std::string Mode() override { return Prefs::GetString("user_property_mode", "classic"); }
  // The player's level as last stored by the level-start record (0 when none).
  static int UserPropertyLevel() { return Prefs::GetInt("user_property_level", 0); }
};

}  // namespace oj

#pragma once
// A fresh engine over fresh preferences and game settings, both in memory and forgotten after
// the test.
#include "engine/core/prefs.h"
#include "game/shell/data_config.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {

class FreshSettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Prefs::ResetInMemory();
    GameConfig::Data = DataConfig{};
  }
  void TearDown() override {
    EngineTest::TearDown();
    Prefs::ResetInMemory();
  }
};

}  // namespace oj::test

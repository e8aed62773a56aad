#pragma once
// A fresh engine per test; any error logged that the test did not expect fails it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"

namespace oj::test {

class EngineTest : public testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<Engine>(); }
  void TearDown() override {
    engine_.reset();
    if (!expectErrors_) {
      for (auto& e : console_.Errors()) ADD_FAILURE() << "unexpected error: " << e;
    }
  }

  Engine& engine() { return *engine_; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine_->Step();
  }
  GameObject* Make(const std::string& name, Transform* parent = nullptr) { return engine_->CreateObject(name, parent); }
  void ExpectErrors() { expectErrors_ = true; }
  ConsoleCapture& console() { return console_; }

 private:
  ConsoleCapture console_;
  std::unique_ptr<Engine> engine_;
  bool expectErrors_ = false;
};

}  // namespace oj::test

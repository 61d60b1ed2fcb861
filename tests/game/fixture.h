// A main window on a headless platform: virtual clock, scripted random,
// recording message box and program start. Tests act as a player would
// (click, keyPress, advance) and check fields and control properties.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/mavo.h"
#include "toolkit/platform.h"

namespace game::testing {

struct MavoFixture : ::testing::Test {
  toolkit::TestPlatform platform;
  std::unique_ptr<Mavo> m = std::make_unique<Mavo>(platform);

  Mavo& mavo() { return *m; }
  // Runs the clock on by ms milliseconds of virtual time.
  void advance(int64_t ms) { platform.advance(ms); }
  void type(char c) { m->keyPress(static_cast<unsigned char>(c)); }
};

}  // namespace game::testing

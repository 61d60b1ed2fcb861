// The "10/15 secs" box pulls the IQ up to 6; unticking leaves it there.
#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using OptionsTest = game::testing::MavoFixture;

TEST_F(OptionsTest, TickingTenFifteenSetsTheTopIqAndUntickingKeepsIt) {
  // From IQ 6 the bar does not move, so the user's choice of list stands.
  const struct {
    int iq;
    int nations;
  } cases[] = {{1, 1}, {6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iq);
    mavo().ChtenFIF.setValue(0);
    mavo().Hai.userSetValue(c.iq);
    mavo().OpName(0).mouseClick();
    mavo().ChtenFIF.mouseClick();
    EXPECT_EQ(mavo().ChtenFIF.value(), 1);
    EXPECT_EQ(mavo().Hai.value(), 6);
    EXPECT_EQ(mavo().TXai.text(), "6");
    EXPECT_EQ(mavo().OpName(1).value(), c.nations);
    mavo().ChtenFIF.mouseClick();
    EXPECT_EQ(mavo().ChtenFIF.value(), 0);
    EXPECT_EQ(mavo().Hai.value(), 6);
  }
}

}  // namespace

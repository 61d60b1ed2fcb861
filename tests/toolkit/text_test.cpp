/*
 * Checks the conversions between numbers and text, and the rounding down, against tables of
 * expected results.
 */
#include "toolkit/text.h"

#include <gtest/gtest.h>

using namespace toolkit;

// Str keeps a space where a minus would stand and drops the zero before the point; CStr does
// neither. Format00 rounds halves away from zero, as 59.5 to 60, and pads to two digits.
TEST(TextTest, NumbersToText) {
  struct Case {
    double v;
    const char *str, *cstr, *f00;
  } cases[] = {
      {7, " 7", "7", "07"},
      {-3, "-3", "-3", "-03"},
      {0, " 0", "0", "00"},
      {100, " 100", "100", "100"},
      {0.5, " .5", "0.5", "01"},
      {-0.25, "-.25", "-0.25", "00"},
      {30.000000000000004, " 30", "30", "30"},
      {44.999999999999996, " 45", "45", "45"},
      {0.44999999999999996 * 100, " 45", "45", "45"},
      {59.5, " 59.5", "59.5", "60"},
      {-9.5, "-9.5", "-9.5", "-10"},
      {-0.4, "-.4", "-0.4", "00"},
      {999999999999999, " 999999999999999", "999999999999999", "999999999999999"},
      {1e15, " 1e+15", "1e+15", "1000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(Str(c.v), c.str);
    EXPECT_EQ(CStr(c.v), c.cstr);
    EXPECT_EQ(Format00(c.v), c.f00);
  }
}

// Reading stops where the number does, so "1e" gives 1; an overflowing "9e999" gives 0.
TEST(TextTest, ValReadsTheLeadingNumber) {
  struct Case {
    const char* s;
    double v;
  } cases[] = {
      {"", 0},   {"abc", 0}, {" 12", 12}, {"12abc", 12}, {"-3.5x", -3.5}, {"  .5", 0.5},       {"1e3", 1000},
      {"1e", 1}, {"+7", 7},  {"-", 0},    {"9e999", 0},  {"6 ", 6},       {"\xE2\x82\xAC", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Val(c.s), c.v) << '"' << c.s << '"';
}

TEST(TextTest, IntIsTheFloor) {
  EXPECT_EQ(Int(2.999), 2);
  // Cutting off the fraction would give 0 here.
  EXPECT_EQ(Int(-0.5), -1);
  EXPECT_EQ(Int(6 * 0.99999994), 5);
}

// Number-to-text helpers as the game's rules are written with them.
#pragma once

#include <string>

namespace toolkit {

// A blank before a number that is not negative: Str(7) = " 7", Str(-3) = "-3".
std::string Str(double v);
// The plain conversion, no leading blank: "7", "12", "0.5".
std::string CStr(double v);
// Reads the leading number of a text (blanks skipped), 0 when none.
double Val(const std::string& s);
// The pattern "00": rounded to whole (halves away from zero), at least two digits.
std::string Format00(double v);
// Largest whole number not above v.
double Int(double v);

}  // namespace toolkit

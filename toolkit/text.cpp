/*
 * Converts between doubles and text. Whole numbers below 1e15 in size take a short integer path;
 * the rest go through snprintf. Str builds on CStr and changes only the front of its result. Val
 * scans the number itself and hands strtod just that part, so "inf" or hex is not read.
 */
#include "toolkit/text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace toolkit {

namespace {
// The clock, the score and the shares are whole numbers, written after
// every kick; they need no floating-point formatting.
std::string wholeDigits(double v) {
  // Callers pass magnitudes below 1e15, so the cast cannot overflow and the digits fit.
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v)).ptr;
  return std::string(buf, end);
}
}  // namespace

std::string CStr(double v) {
  if (std::isnan(v)) return "NaN";
  if (v == 0) return "0";
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) return wholeDigits(v);
  char buf[64];
  // Fifteen significant digits drop binary noise: 0.1 + 0.2 gives "0.3".
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string Str(double v) {
  std::string s = CStr(v);
  // The classic conversion drops the zero before a decimal point.
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return (s[0] == '-') ? s : " " + s;
}

double Val(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return 0;
  size_t end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++expDigits;
    // An exponent counts only with digits: "2e3" reads as 2000, "2e" as 2.
    if (expDigits) end = j;
  }
  double v = std::strtod(s.substr(start, end - start).c_str(), nullptr);
  // A number too large for a double, such as 1e999, reads as 0.
  return std::isfinite(v) ? v : 0;
}

std::string Format00(double v) {
  double r = std::round(v);  // halves away from zero
  if (r == 0) r = 0;         // no "-00"
  // The sign is not counted as a digit: -3.5 rounds to -4 and gives "-04".
  if (std::fabs(r) < 1e15)
    return (r < 0 ? "-" : "") + std::string(std::fabs(r) < 10 ? "0" : "") + wholeDigits(std::fabs(r));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

double Int(double v) { return std::floor(v); }

}  // namespace toolkit

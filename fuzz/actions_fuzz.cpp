// libFuzzer target: the fuzzer's bytes are the monkey's choices (which
// action, on which control, with which text, key or value), so every input
// is one session of a player on the main window, checked after every action
// as the soak checks it. A fault prints what was going on and aborts, and
// the fuzzer keeps the input that found it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "monkey/monkey.h"

namespace {
// Enough for goals, a half time and another "Start"; a longer input is more
// of the same and only slows the fuzzer down.
constexpr int64_t kMostActions = 600;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game::monkey::GivenBytes bytes(data, size);
  const std::string why = game::monkey::session(bytes, kMostActions);
  if (!why.empty()) {
    std::fprintf(stderr, "actions_fuzz: %s\n", why.c_str());
    std::abort();
  }
  return 0;
}

#include "toolkit/random.h"

namespace toolkit {

namespace {
uint64_t splitmix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
}  // namespace

double Random::next() {
  // xorshift64*, cut to 24 bits so every value is also exact in single
  // precision and 6 x value never rounds up to 6.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  return static_cast<double>(r >> 40) / 16777216.0;
}

void Random::seed(int32_t s) {
  state_ = splitmix(static_cast<uint64_t>(static_cast<int64_t>(s)));
  if (state_ == 0) state_ = 0x9E3779B97F4A7C15ull;
  ++seeds_;
  lastSeed_ = s;
}

double ScriptedRandom::next() {
  ++draws_;
  if (!queue_.empty()) {
    double v = queue_.front();
    queue_.pop_front();
    return v;
  }
  return Random::next();
}

}  // namespace toolkit

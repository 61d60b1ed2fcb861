// The program's one random generator: values in [0, 1), a fixed sequence
// until the first seeding, and seeding restarts the sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace toolkit {

class Random {
 public:
  virtual ~Random() = default;
  virtual double next();
  virtual void seed(int32_t s);
  int seeds() const { return seeds_; }  // how often seed() was called
  int32_t lastSeed() const { return lastSeed_; }

 private:
  uint64_t state_ = 0x9E3779B97F4A7C15ull;  // the unseeded sequence starts here
  int seeds_ = 0;
  int32_t lastSeed_ = 0;
};

// For tests: scripted values come first, then the real sequence goes on.
class ScriptedRandom : public Random {
 public:
  void script(std::initializer_list<double> values) { queue_.insert(queue_.end(), values); }
  void script(double v) { queue_.push_back(v); }
  size_t pending() const { return queue_.size(); }
  double next() override;
  int draws() const { return draws_; }

 private:
  std::deque<double> queue_;
  int draws_ = 0;
};

}  // namespace toolkit

// A monkey that plays the main window as the clumsiest player would:
// clicks and mouse-downs on every control (hidden and disabled ones too),
// mashed keys with control characters and high bytes, odd text in every
// box, scroll bars pushed past their ends, options and play modes switched
// mid-turn, substitutions, "Start" at any moment, stretches of real play
// and of virtual time, and now and then "Exit". After every action the
// match must still make sense.
//
// Every choice it makes comes from a byte source, so one piece of code
// serves the seeded test slice, the soak program and the fuzz target: a
// seed or the fuzzer's bytes are the whole of a run, and replaying them
// replays it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "game/mavo.h"
#include "toolkit/platform.h"

namespace game::monkey {

// Where the choices come from.
class Bytes {
 public:
  virtual ~Bytes() = default;
  // A whole number 0..n-1; 0 for n below 2.
  virtual uint32_t below(uint32_t n) = 0;
  // True once a finite source has given all it has; from then on every
  // choice is 0.
  virtual bool dry() const { return false; }
  bool coin() { return below(2) != 0; }
  bool oneIn(uint32_t n) { return below(n) == 0; }
};

class SeededBytes : public Bytes {
 public:
  explicit SeededBytes(uint32_t seed) : rng_(seed * 7919u + 1) {}
  uint32_t below(uint32_t n) override { return n < 2 ? 0 : rng_() % n; }

 private:
  std::mt19937 rng_;
};

// The fuzzer's input, read as few bytes at a time as each choice needs.
class GivenBytes : public Bytes {
 public:
  GivenBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t below(uint32_t n) override;
  bool dry() const override { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Passes another source's choices on and keeps them as the bytes from
// which GivenBytes makes the same choices: a seeded run written down as an
// input for the fuzz target.
class RecordingBytes : public Bytes {
 public:
  explicit RecordingBytes(Bytes& from) : from_(from) {}
  uint32_t below(uint32_t n) override;
  bool dry() const override { return from_.dry(); }
  const std::vector<uint8_t>& recorded() const { return recorded_; }

 private:
  Bytes& from_;
  std::vector<uint8_t> recorded_;
};

// The flags shown now, as directions 0..7.
std::vector<int> shownFlags(const Mavo& m);

// One move of a player who means to play: kick to a shown flag, else roll,
// by mouse or, when keys are allowed, by key as the coin falls.
void playMove(Mavo& m, Bytes& bytes, bool byKeysToo, bool preferGoals);

// Plays by mouse in 15-ms steps until done() holds; false when the time
// runs out first or check() fails. Side 2 needs "Free Mode", or the
// computer.
bool playUntil(toolkit::TestPlatform& p, Mavo& m, Bytes& bytes, const std::function<bool()>& done,
               int64_t limitMs, bool preferGoals = false, const std::function<bool()>& check = {});

// The state of play, as a failure tells it.
std::string describe(const Mavo& m);

// Side 2's turn in "Play Left vs AI" with the computer not armed: the dice
// and the keys refuse side 2 and the computer does nothing, until another
// mode is chosen. This stands still by design.
bool standstill(const Mavo& m);

// Everything a player or a tick could change on the window.
std::string snapshot(const Mavo& m);

// "Exit" at this moment: the window must freeze at once and stay frozen
// whatever is done to it, and the promotional window's own "Exit" must
// end the program. What went wrong, or empty.
std::string exitAndCheck(toolkit::TestPlatform& p, Mavo& m);

struct Tally {
  int64_t actions = 0;
  int64_t matches = 0;      // full times reached
  int64_t standstills = 0;  // side 2 left to a computer nobody armed, and let go again
  int64_t exits = 0;
};

class Monkey {
 public:
  // Takes over the window's handlers to see which ones run; the window
  // must be fresh or at least untouched by another monkey.
  Monkey(toolkit::TestPlatform& platform, Mavo& m, Bytes& bytes);
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;
  ~Monkey();

  // One action and the checks after it: what went wrong, or empty.
  std::string act();
  // Whatever state the mashing left, the match goes on in the mode left
  // selected, and then one more match plays to full time.
  std::string finish();
  // A whole run: up to `actions` actions, fewer when "Exit" comes or a
  // finite source runs dry, then finish() unless told not to.
  std::string run(int64_t actions, bool thenFinish = true);
  // "Exit" was clicked: the run is over.
  bool exited() const { return exited_; }
  const Tally& tally() const { return tally_; }
  // The action under way, for a report.
  const std::string& doing() const { return doing_; }

 private:
  class Invariants;
  // playing: the time passed in play, which must keep the match going.
  std::string verify(int64_t elapsedMs, bool playing);
  std::string stretchOfPlay();
  std::string move(bool preferGoals);
  std::string leaveStandstill();

  toolkit::TestPlatform& p_;
  Mavo& m_;
  Bytes& bytes_;
  std::unique_ptr<Invariants> invariants_;
  std::vector<toolkit::Control*> all_, textBoxes_, bars_;
  int handlersRun_ = 0;
  int64_t endedWithoutStartMs_ = 0;
  int64_t stillMs_ = 0;
  std::tuple<int32_t, double, double, float, int16_t, std::string> lastPlay_;
  bool ended_ = false;
  bool exited_ = false;
  Tally tally_;
  std::string doing_;
};

// A session from nothing, as the fuzz target plays it: the platform's seed
// from the source, a fresh window, then up to `actions` actions and no
// closing match. What went wrong, or empty.
std::string session(Bytes& bytes, int64_t actions);

}  // namespace game::monkey

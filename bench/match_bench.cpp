// One whole match played headless in virtual time: two people in "Free
// Mode" each pressing a random offered flag, or one of them against the
// computer. What a match costs in CPU, and how much faster than real time
// it runs.
//
// Counters:
//   faster_than_real_time  the virtual time the match takes (every flight,
//                          walk and goal sequence, as a player would sit
//                          through them) over the CPU time it costs
//   match_clock_per_wall   the 90 minutes on the match clock over the wall
//                          time the match takes
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

#include "game/mavo.h"
#include "toolkit/platform.h"

namespace {

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Plays from "Start" to full time and the end of any last goal sequence;
// returns the virtual milliseconds the match took.
// Against the computer, side 1 plays as in Free Mode and the ticks in
// between are the computer's.
int64_t playMatch(toolkit::TestPlatform& platform, game::Mavo& m, std::mt19937& choose) {
  const int64_t start = platform.scheduler().now();
  m.CDgo.mouseClick();
  auto busy = [&] {
    return m.TimPlace.enabled() || m.TimSc.enabled() || m.KickDir != -1 ||
           (m.vsAI() && m.Turn == 2.0f && m.MatchEnd.empty());
  };
  while (m.MatchEnd.empty()) {
    while (busy()) platform.advance(15);
    if (!m.MatchEnd.empty()) break;
    m.Cdice.mouseClick();
    std::vector<int> offered;
    for (int d = 0; d <= 7; ++d)
      if (m.CDdest(d).visible()) offered.push_back(d);
    if (offered.empty()) break;
    m.CDdest(offered[choose() % offered.size()]).mouseClick();
    while (m.KickDir != -1) platform.advance(15);
  }
  while (busy()) platform.advance(15);
  return platform.scheduler().now() - start;
}

void BM_WholeMatch(benchmark::State& state) {
  toolkit::TestPlatform platform;
  auto m = std::make_unique<game::Mavo>(platform);
  m->OpMode(static_cast<int>(state.range(1))).setValue(1);
  m->Chq.setValue(static_cast<int>(state.range(0)));
  std::mt19937 choose(7);
  int64_t virtualMs = 0;
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const auto w0 = std::chrono::steady_clock::now();
    const double t0 = cpuSeconds();
    virtualMs += playMatch(platform, *m, choose);
    cpu += cpuSeconds() - t0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
  }
  const double matches = double(state.iterations());
  state.counters["cpu_ms_per_match"] = 1000 * cpu / matches;
  state.counters["virtual_s_per_match"] = virtualMs / 1000.0 / matches;
  state.counters["faster_than_real_time"] = virtualMs / 1000.0 / cpu;
  state.counters["match_clock_per_wall"] = 90 * 60 * matches / wall;
}
// Quickplay (0: the players walk to every line-up; 1: they jump), and the
// play mode (0: "Free Mode", 2: "Play Left vs AI").
BENCHMARK(BM_WholeMatch)
    ->ArgNames({"quick", "mode"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

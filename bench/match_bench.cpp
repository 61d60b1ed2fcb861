// One whole match played headless in virtual time, two people in "Free
// Mode" each pressing a random offered flag: what a match costs in CPU,
// and how much faster than real time it runs.
#include <benchmark/benchmark.h>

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
int64_t playMatch(toolkit::TestPlatform& platform, game::Mavo& m, std::mt19937& choose) {
  const int64_t start = platform.scheduler().now();
  m.CDgo.mouseClick();
  auto busy = [&] { return m.TimPlace.enabled() || m.TimSc.enabled() || m.KickDir != -1; };
  while (m.MatchEnd.empty()) {
    while (busy()) platform.advance(15);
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
  m->OpMode(0).setValue(1);
  m->Chq.setValue(state.range(0));
  std::mt19937 choose(7);
  int64_t virtualMs = 0;
  double cpu = 0;
  for (auto _ : state) {
    double t0 = cpuSeconds();
    virtualMs += playMatch(platform, *m, choose);
    cpu += cpuSeconds() - t0;
  }
  state.counters["cpu_ms_per_match"] = 1000 * cpu / double(state.iterations());
  state.counters["virtual_s_per_match"] = virtualMs / 1000.0 / double(state.iterations());
  state.counters["faster_than_real_time"] = virtualMs / 1000.0 / cpu;
}
// 0: the players walk to every line-up; 1: Quickplay.
BENCHMARK(BM_WholeMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

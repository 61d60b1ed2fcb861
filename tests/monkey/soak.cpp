// The standing soak: runs of the monkey, one seed each, until enough whole
// matches have been played to full time. Every failure is printed with the
// seed that reproduces it. Built under the sanitizers by `make soak`.
//
//   soak [--seed N] [--matches N] [--runs N] [--actions N] [--jobs N]
//
// or the same through SOAK_SEED, SOAK_MATCHES, SOAK_RUNS, SOAK_ACTIONS and
// SOAK_JOBS; the command line wins. Run i has seed N + i.
//
//   soak --record FILE [--seed N] [--actions N]
//
// writes down the choices of one seeded session, as the fuzz target plays
// it, as an input for the fuzz target (its seed corpus is made so).
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/mavo.h"
#include "monkey/monkey.h"
#include "toolkit/platform.h"

namespace {

struct Options {
  int64_t seed = 1;
  int64_t matches = 2000;
  int64_t runs = -1;  // no limit: the matches decide
  int64_t actions = 1400;
  int64_t jobs = 0;  // 0: one per core
  std::string record;
};

bool parse(const char* text, int64_t& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (!text[0] || *end) return false;
  out = v;
  return true;
}

bool readOptions(int argc, char** argv, Options& o) {
  struct Knob {
    const char* flag;
    const char* env;
    int64_t* value;
  };
  const Knob knobs[] = {{"--seed", "SOAK_SEED", &o.seed},
                        {"--matches", "SOAK_MATCHES", &o.matches},
                        {"--runs", "SOAK_RUNS", &o.runs},
                        {"--actions", "SOAK_ACTIONS", &o.actions},
                        {"--jobs", "SOAK_JOBS", &o.jobs}};
  for (const Knob& k : knobs)
    if (const char* v = std::getenv(k.env); v && *v && !parse(v, *k.value)) {
      std::fprintf(stderr, "soak: %s=%s is not a number\n", k.env, v);
      return false;
    }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc) {
      o.record = argv[++i];
      continue;
    }
    const Knob* knob = nullptr;
    for (const Knob& k : knobs)
      if (std::strcmp(argv[i], k.flag) == 0) knob = &k;
    if (!knob || i + 1 >= argc || !parse(argv[i + 1], *knob->value)) {
      std::fprintf(stderr,
                   "usage: soak [--seed N] [--matches N] [--runs N] [--actions N] [--jobs N]\n"
                   "       soak --record FILE [--seed N] [--actions N]\n");
      return false;
    }
    ++i;
  }
  return true;
}

// The seed each worker is on, for a report when the soak is stopped from
// outside: a run that hangs is found by its seed.
constexpr int kMaxJobs = 256;
std::atomic<int64_t> running[kMaxJobs];
int jobCount = 0;

void say(const char* s) {
  ssize_t ignored = write(STDERR_FILENO, s, std::strlen(s));
  (void)ignored;
}

void onStop(int) {
  say("soak: stopped; runs still going, by seed:");
  for (int j = 0; j < jobCount; ++j) {
    int64_t s = running[j].load();
    if (s == INT64_MIN) continue;
    char digits[24];
    char* p = digits + sizeof digits;
    *--p = '\0';
    const bool negative = s < 0;
    uint64_t u = negative ? 0 - static_cast<uint64_t>(s) : static_cast<uint64_t>(s);
    do {
      *--p = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (negative) *--p = '-';
    say(" ");
    say(p);
  }
  say("\n");
  _exit(2);
}

int record(const Options& o) {
  game::monkey::SeededBytes seeded(static_cast<uint32_t>(o.seed));
  game::monkey::RecordingBytes bytes(seeded);
  const std::string why = game::monkey::session(bytes, o.actions);
  if (!why.empty()) {
    std::printf("FAIL seed %lld: %s\n", static_cast<long long>(o.seed), why.c_str());
    return 1;
  }
  std::ofstream out(o.record, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.recorded().data()),
            static_cast<std::streamsize>(bytes.recorded().size()));
  if (!out) {
    std::fprintf(stderr, "soak: cannot write %s\n", o.record.c_str());
    return 2;
  }
  std::printf("soak: seed %lld, %lld actions: %zu bytes in %s\n", static_cast<long long>(o.seed),
              static_cast<long long>(o.actions), bytes.recorded().size(), o.record.c_str());
  return 0;
}

struct Totals {
  std::mutex mu;
  int64_t runs = 0, matches = 0, actions = 0, standstills = 0, exits = 0, failures = 0;
  int64_t lastSeed = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!readOptions(argc, argv, o)) return 2;
  if (!o.record.empty()) return record(o);
  if (o.jobs <= 0) o.jobs = std::max(1u, std::thread::hardware_concurrency());
  if (o.jobs > kMaxJobs) o.jobs = kMaxJobs;
  if (o.runs >= 0 && o.runs < o.jobs) o.jobs = std::max<int64_t>(o.runs, 1);
  jobCount = static_cast<int>(o.jobs);
  for (auto& r : running) r = INT64_MIN;
  std::signal(SIGINT, onStop);
  std::signal(SIGTERM, onStop);

  std::printf(
      "soak: from seed %lld, %lld actions a run, until %lld matches%s on %lld workers\n",
      static_cast<long long>(o.seed), static_cast<long long>(o.actions), static_cast<long long>(o.matches),
      o.runs >= 0 ? (" or " + std::to_string(o.runs) + " runs").c_str() : "", static_cast<long long>(o.jobs));
  std::fflush(stdout);

  Totals totals;
  std::atomic<int64_t> nextRun{0};
  std::atomic<int64_t> matchesSoFar{0};
  auto worker = [&](int slot) {
    for (;;) {
      if (matchesSoFar.load() >= o.matches) return;
      const int64_t run = nextRun.fetch_add(1);
      if (o.runs >= 0 && run >= o.runs) return;
      const int64_t seed = o.seed + run;
      running[slot] = seed;

      toolkit::TestPlatform platform;
      platform.random.seed(static_cast<int32_t>(seed));
      auto m = std::make_unique<game::Mavo>(platform);
      game::monkey::SeededBytes bytes(static_cast<uint32_t>(seed));
      game::monkey::Monkey monkey(platform, *m, bytes);
      const std::string why = monkey.run(o.actions);
      const game::monkey::Tally& t = monkey.tally();
      matchesSoFar += t.matches;
      running[slot] = INT64_MIN;

      std::lock_guard<std::mutex> lock(totals.mu);
      ++totals.runs;
      totals.matches += t.matches;
      totals.actions += t.actions;
      totals.standstills += t.standstills;
      totals.exits += t.exits;
      totals.lastSeed = std::max(totals.lastSeed, seed);
      if (!why.empty()) {
        ++totals.failures;
        std::printf("FAIL seed %lld: %s\n  again: soak --seed %lld --runs 1\n", static_cast<long long>(seed),
                    why.c_str(), static_cast<long long>(seed));
      }
      if (totals.runs % 100 == 0)
        std::printf("soak: %lld runs, %lld matches, %lld failures\n", static_cast<long long>(totals.runs),
                    static_cast<long long>(totals.matches), static_cast<long long>(totals.failures));
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < jobCount; ++j) workers.emplace_back(worker, j);
  for (auto& w : workers) w.join();

  std::printf(
      "soak: %lld matches, %lld actions, %lld failures (%lld runs, seeds %lld..%lld; %lld exits, %lld turns "
      "left to a computer nobody armed)\n",
      static_cast<long long>(totals.matches), static_cast<long long>(totals.actions),
      static_cast<long long>(totals.failures), static_cast<long long>(totals.runs),
      static_cast<long long>(o.seed), static_cast<long long>(totals.lastSeed),
      static_cast<long long>(totals.exits), static_cast<long long>(totals.standstills));
  return totals.failures ? 1 : 0;
}

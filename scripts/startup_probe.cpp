// How long a program takes from its start to its first window on screen,
// against an empty Qt window of the same size on the same X display.
//
//   startup_probe [--runs N] PROGRAM...  time each PROGRAM and the empty window, N runs each
//   startup_probe --empty-window       be the empty window
//
// The probe watches the root window for the first top-level window to map:
// that is when the X server sends the program its first expose. The first
// frame is in place once the program has answered two _NET_WM_PING messages
// sent after that: Qt answers a ping as it reads it, but turns the expose
// into a paint only after the batch of events it came in, so the second
// answer can only come after that paint was flushed. The runs of the two
// programs alternate so that a machine growing busier weighs on both alike.
// Run it on a display without a window manager (scripts/startup-time.sh
// starts its own Xvfb); a window manager would reparent the window.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

int emptyWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowFlags(Qt::FramelessWindowHint);
  w.setGeometry(0, 0, 1024, 768);
  w.show();
  return QApplication::exec();
}

struct Sample {
  double mapped, firstFrame;
};

class Probe {
 public:
  Probe() : c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_)) {
      std::fprintf(stderr, "startup_probe: cannot open the X display\n");
      std::exit(2);
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    // Qt sends its answer to a ping to the root's structure-notify listeners.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    protocols_ = atom("WM_PROTOCOLS");
    ping_ = atom("_NET_WM_PING");
    xcb_flush(c_);
  }
  ~Probe() { xcb_disconnect(c_); }

  // One start of `argv`: the times to its first mapped window and to its
  // first frame, or nothing if it showed none within ten seconds.
  std::optional<Sample> run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    drain();
    const Clock::time_point t0 = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      std::fprintf(stderr, "startup_probe: cannot start %s\n", argv[0]);
      return std::nullopt;
    }
    std::optional<Sample> result;
    xcb_window_t window = XCB_NONE;
    double mapped = 0;
    int pongs = 0;
    while (!result) {
      xcb_generic_event_t* e = next(t0, 10000);
      if (!e) break;
      const uint8_t type = e->response_type & 0x7f;
      if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
        auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (m->event == root_ && !m->override_redirect) {
          window = m->window;
          mapped = msSince(t0);
          ping(window, 1);
        }
      } else if (type == XCB_CLIENT_MESSAGE && window != XCB_NONE) {
        auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
        if (m->type == protocols_ && m->data.data32[0] == ping_ && m->data.data32[2] == window &&
            m->data.data32[1] == uint32_t(pongs + 1)) {
          if (++pongs == 2)
            result = Sample{mapped, msSince(t0)};
          else
            ping(window, 2);
        }
      }
      std::free(e);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (window != XCB_NONE) awaitDestroy(window);
    return result;
  }

 private:
  xcb_atom_t atom(const char* name) {
    auto cookie = xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c_, cookie, nullptr), &std::free);
    return reply ? reply->atom : XCB_NONE;
  }

  void ping(xcb_window_t w, uint32_t serial) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    m.type = protocols_;
    m.data.data32[0] = ping_;
    m.data.data32[1] = serial;  // stands in the time stamp, to tell the answers apart
    m.data.data32[2] = w;
    xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    xcb_flush(c_);
  }

  // The next event, or null once `limitMs` since `t0` have passed.
  xcb_generic_event_t* next(Clock::time_point t0, double limitMs) {
    for (;;) {
      if (xcb_generic_event_t* e = xcb_poll_for_event(c_)) return e;
      if (xcb_connection_has_error(c_)) return nullptr;
      const double left = limitMs - msSince(t0);
      if (left <= 0) return nullptr;
      pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
      poll(&fd, 1, int(left) + 1);
    }
  }

  void awaitDestroy(xcb_window_t w) {
    const Clock::time_point t0 = Clock::now();
    while (xcb_generic_event_t* e = next(t0, 5000)) {
      const bool gone = (e->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                        reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window == w;
      std::free(e);
      if (gone) return;
    }
  }

  void drain() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) std::free(e);
  }

  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_NONE;
  xcb_atom_t protocols_ = XCB_NONE, ping_ = XCB_NONE;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
  std::string name;
  std::vector<std::string> args;
  std::vector<double> mapped, frame;
};

void report(const Series& s) {
  std::printf("%-24s first map  median %6.1f ms  min %6.1f ms   first frame  median %6.1f ms  min %6.1f ms\n",
              s.name.c_str(), median(s.mapped), *std::min_element(s.mapped.begin(), s.mapped.end()),
              median(s.frame), *std::min_element(s.frame.begin(), s.frame.end()));
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--empty-window") return emptyWindow(argc, argv);
    if (a == "--runs" && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else
      programs.push_back(a);
  }
  if (programs.empty()) {
    std::fprintf(stderr, "usage: startup_probe [--runs N] PROGRAM...\n");
    return 2;
  }
  char self[4096];
  const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
  if (len <= 0) return 2;
  self[len] = '\0';

  Probe probe;
  std::vector<Series> series{{"empty window", {self, "--empty-window"}, {}, {}}};
  for (const std::string& p : programs) series.push_back({p, {p}, {}, {}});
  // One unmeasured start of each first, to bring the files into the cache.
  for (Series& s : series) probe.run(s.args);
  for (int i = 0; i < runs; ++i)
    for (Series& s : series) {
      const std::optional<Sample> sample = probe.run(s.args);
      if (!sample) {
        std::fprintf(stderr, "startup_probe: %s showed no window\n", s.name.c_str());
        return 1;
      }
      s.mapped.push_back(sample->mapped);
      s.frame.push_back(sample->firstFrame);
    }
  std::printf("%d runs each\n", runs);
  for (const Series& s : series) report(s);
  for (size_t i = 1; i < series.size(); ++i)
    std::printf("%s against the empty window: first frame %.2f times, first map %.2f times\n",
                series[i].name.c_str(), median(series[i].frame) / median(series[0].frame),
                median(series[i].mapped) / median(series[0].mapped));
  return 0;
}

// Drawing on worker threads: pictures started ahead of their first use,
// and one picture's work spread over several threads.
#pragma once

#include <QImage>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace assets {

// Runs job(0) to job(n - 1) on the shared thread pool and the calling
// thread together. The caller takes jobs as well and waits only for those
// another thread has begun, so a full pool never leaves it waiting.
void spread(int n, const std::function<void(int)>& job);

// Reads the desktop's font configuration on a thread of its own. It needs
// no toolkit, so it can run while the toolkit starts, and it is most of
// what the first text shown costs.
void readFontsAhead();
// Waits for that reading to end; called before the first font is used, so
// that the toolkit does not read the configuration a second time.
void fontsRead();

// One picture that may be drawn on the pool before anyone asks for it.
// Never destroyed while a drawing of it may still run: keep it in storage
// that lives to the end of the program.
class Drawing {
 public:
  // Starts drawing on the pool, unless it is started or done already.
  void start(std::function<QImage()> draw);
  // The picture: waits for a drawing that has begun, or draws it here if
  // none has.
  QImage get(const std::function<QImage()>& draw);
  // Waits for a drawing that has begun, and calls off one still queued.
  void finish();

 private:
  enum class State { Idle, Queued, Running, Done };
  void run(const std::function<QImage()>& draw, std::unique_lock<std::mutex>& lock);

  std::mutex m_;
  std::condition_variable done_;
  State state_ = State::Idle;
  QImage image_;
};

}  // namespace assets

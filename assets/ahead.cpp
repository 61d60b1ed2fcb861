/*
 * Moves drawing and font reading onto other threads and lets callers wait for the results.
 * spread() hands out job numbers through an atomic counter that the caller and its helpers share.
 * A Drawing changes state under its mutex, and whoever first finds it waiting, a pool thread or
 * get(), draws it.
 */
#include "assets/ahead.h"

#include <fontconfig/fontconfig.h>

#include <QThreadPool>
#include <atomic>
#include <memory>
#include <thread>

namespace assets {

void spread(int n, const std::function<void(int)>& job) {
  if (n <= 1) {
    if (n == 1) job(0);
    return;
  }
  struct Shared {
    std::function<void(int)> job;
    int n;
    std::atomic<int> next{0};
    std::mutex m;
    std::condition_variable cv;
    int done = 0;
  };
  auto shared = std::make_shared<Shared>();
  shared->job = job;
  shared->n = n;
  // A helper that begins after every job is taken does nothing, so the
  // references the job holds may be gone by then.
  auto work = [shared] {
    // Each worker's last fetch_add fails the test, so `next` runs past n: with n = 3 and two
    // workers it ends at 5.
    for (int i; (i = shared->next.fetch_add(1)) < shared->n;) {
      shared->job(i);
      const std::lock_guard lock(shared->m);
      if (++shared->done == shared->n) shared->cv.notify_all();
    }
  };
  QThreadPool* pool = QThreadPool::globalInstance();
  // The caller is a worker too, so n - 1 helpers are enough.
  for (int k = 1; k < n; ++k)
    if (!pool->tryStart(work)) break;
  work();
  std::unique_lock lock(shared->m);
  shared->cv.wait(lock, [&] { return shared->done == shared->n; });
}

namespace {
// Never destroyed: a program that leaves before it waits must not be
// stopped for a thread still joinable.
std::thread& fontReader() {
  static auto* reader = new std::thread;
  return *reader;
}
}  // namespace

void readFontsAhead() {
  std::thread& reader = fontReader();
  if (!reader.joinable()) reader = std::thread([] { FcInit(); });
}

void fontsRead() {
  std::thread& reader = fontReader();
  if (reader.joinable()) reader.join();
}

void Drawing::start(std::function<QImage()> draw) {
  const std::lock_guard lock(m_);
  if (state_ != State::Idle) return;
  state_ = State::Queued;
  QThreadPool::globalInstance()->start([this, draw = std::move(draw)] {
    std::unique_lock held(m_);
    // If get() has taken the drawing over or finish() has called it off, the state is no longer
    // Queued and this task does nothing.
    if (state_ == State::Queued) run(draw, held);
  });
}

QImage Drawing::get(const std::function<QImage()>& draw) {
  std::unique_lock lock(m_);
  if (state_ == State::Idle || state_ == State::Queued) run(draw, lock);
  done_.wait(lock, [this] { return state_ == State::Done; });
  return image_;
}

void Drawing::finish() {
  std::unique_lock lock(m_);
  if (state_ == State::Queued) state_ = State::Idle;
  done_.wait(lock, [this] { return state_ != State::Running; });
}

void Drawing::run(const std::function<QImage()>& draw, std::unique_lock<std::mutex>& lock) {
  state_ = State::Running;
  // Other threads can take the lock during the drawing; finding Running, they wait instead of
  // drawing again.
  lock.unlock();
  QImage image = draw();
  lock.lock();
  image_ = std::move(image);
  state_ = State::Done;
  done_.notify_all();
}

}  // namespace assets

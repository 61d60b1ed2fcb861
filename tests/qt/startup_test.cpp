// The drawing that the start hands to the thread pool: work spread over
// threads, pictures drawn ahead, and lettering painted in strips.
#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QPainter>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "assets/ahead.h"
#include "assets/draw.h"
#include "view/style.h"

namespace {

// Keeps every thread of the shared pool busy until opened, so that no job
// handed to the pool can begin meanwhile.
class FullPool {
 public:
  FullPool() : threads_(QThreadPool::globalInstance()->maxThreadCount()) {
    for (int i = 0; i < threads_; ++i)
      QThreadPool::globalInstance()->start([this] {
        std::unique_lock lock(m_);
        ++busy_;
        cv_.notify_all();
        cv_.wait(lock, [this] { return open_; });
      });
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return busy_ == threads_; });
  }
  ~FullPool() {
    open();
    QThreadPool::globalInstance()->waitForDone();
  }
  void open() {
    const std::lock_guard lock(m_);
    open_ = true;
    cv_.notify_all();
  }

 private:
  const int threads_;
  std::mutex m_;
  std::condition_variable cv_;
  int busy_ = 0;
  bool open_ = false;
};

QImage picture(QRgb colour) {
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

TEST(Spread, RunsEveryJobOnceBeforeItReturns) {
  for (int n : {0, 1, 2, 7, 64, 300}) {
    std::vector<std::atomic<int>> runs(static_cast<size_t>(n));
    assets::spread(n, [&](int i) { runs[static_cast<size_t>(i)].fetch_add(1); });
    for (int i = 0; i < n; ++i)
      ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1) << "job " << i << " of " << n;
  }
}

TEST(Spread, AFullPoolLeavesTheCallerToDoItAll) {
  const FullPool full;
  std::vector<int> runs(20, 0);
  assets::spread(20, [&](int i) { ++runs[static_cast<size_t>(i)]; });
  EXPECT_EQ(runs, std::vector<int>(20, 1));
}

TEST(Drawing, DrawsOnceWhoeverGetsThereFirst) {
  // However the pool's start falls against the caller's request, the
  // picture is drawn exactly once and the caller gets that drawing.
  constexpr int kDrawings = 200;
  auto drawings = std::make_unique<assets::Drawing[]>(kDrawings);
  std::vector<std::atomic<int>> draws(kDrawings);
  for (int i = 0; i < kDrawings; ++i) {
    auto draw = [&draws, i] {
      draws[static_cast<size_t>(i)].fetch_add(1);
      return picture(qRgb(i, 0, 0));
    };
    drawings[i].start(draw);
    EXPECT_EQ(drawings[i].get(draw).pixel(1, 1), qRgb(i, 0, 0));
    EXPECT_EQ(drawings[i].get(draw).pixel(1, 1), qRgb(i, 0, 0)) << "kept";
  }
  // A start the caller overtook must find nothing left to do.
  QThreadPool::globalInstance()->waitForDone();
  for (int i = 0; i < kDrawings; ++i) EXPECT_EQ(draws[static_cast<size_t>(i)].load(), 1) << i;
}

TEST(Drawing, WithoutAStartTheCallerDraws) {
  assets::Drawing d;
  int draws = 0;
  const QImage img = d.get([&] {
    ++draws;
    return picture(qRgb(0, 0, 255));
  });
  EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(draws, 1);
}

TEST(Drawing, FinishCallsOffADrawingStillQueued) {
  assets::Drawing d;
  std::atomic<int> draws = 0;
  auto draw = [&] {
    draws.fetch_add(1);
    return picture(qRgb(0, 255, 0));
  };
  {
    FullPool full;
    d.start(draw);
    d.finish();  // must not wait for the queued drawing
    EXPECT_EQ(draws.load(), 0);
    full.open();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(draws.load(), 0) << "the called-off drawing still ran";
  }
  EXPECT_EQ(d.get(draw).pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(draws.load(), 1);
}

TEST(Lettering, StripsComeOutAsTheWhole) {
  struct Case {
    const char* text;
    const char* family;
    int pixels;
    QRectF box;
    double outline;
    QPointF shadow;
  };
  // Wide and narrow lines, serif and sans, one running off the picture.
  const Case cases[] = {
      {"WWW.VELLMARK.EXAMPLE", "DejaVu Sans", 60, QRectF(20, 8, 480, 46), 4, QPointF(3, 3)},
      {"Orrery 5.0", "DejaVu Serif", 80, QRectF(40, 10, 300, 60), 1.5, QPointF(2, 2)},
      {"ON THE PHYSICS OF THE SOLAR SYSTEM", "DejaVu Sans", 24, QRectF(10, 30, 480, 22), 1.2,
       QPointF(1.5, 1.5)},
      {"EDGE", "DejaVu Sans", 60, QRectF(-30, -10, 200, 70), 4, QPointF(3, 3)},
  };
  // A ground that differs in every column, so a strip copied to the wrong
  // place shows.
  QImage ground(500, 80, QImage::Format_RGB32);
  {
    QPainter p(&ground);
    QLinearGradient g(0, 0, 500, 80);
    g.setColorAt(0, QColor(48, 96, 48));
    g.setColorAt(1, QColor(200, 40, 120));
    p.fillRect(ground.rect(), g);
  }
  for (const Case& c : cases) {
    QFont font(c.family);
    font.setBold(true);
    font.setPixelSize(c.pixels);
    const QPainterPath path = assets::draw::fittedText(c.text, font, c.box, 1.2);
    auto paint = [&](int strips) {
      QImage img = ground.copy();
      assets::draw::paintGlossy(img, path, QColor(170, 255, 150), QColor(20, 225, 20), QColor(0, 105, 0),
                                QColor(0, 32, 0), c.outline, c.shadow, 0.8, strips);
      return img;
    };
    const QImage whole = paint(1);
    ASSERT_NE(whole, ground) << c.text << ": nothing painted";
    for (int strips : {2, 3, 5, 16, 40, 0})
      EXPECT_EQ(paint(strips), whole) << c.text << " in " << strips << " strips";
  }
}

// The display setting the game asks for at its start is for itself: a
// browser it starts later finds the environment as the user left it.
TEST(SocketUpdates, AskedOnlyUntilTheToolkitStandsAndNeverOverTheUsersOwn) {
  const QByteArray before = qgetenv("QT_XCB_NO_MITSHM");
  const bool wasSet = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  qunsetenv("QT_XCB_NO_MITSHM");
  QByteArray whileStarting;
  view::startQtWithSocketUpdates([&] { whileStarting = qgetenv("QT_XCB_NO_MITSHM"); });
  EXPECT_EQ(whileStarting, "1");
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));

  qputenv("QT_XCB_NO_MITSHM", "0");
  view::startQtWithSocketUpdates([&] { whileStarting = qgetenv("QT_XCB_NO_MITSHM"); });
  EXPECT_EQ(whileStarting, "0");
  EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), "0");

  if (wasSet)
    qputenv("QT_XCB_NO_MITSHM", before);
  else
    qunsetenv("QT_XCB_NO_MITSHM");
}

}  // namespace

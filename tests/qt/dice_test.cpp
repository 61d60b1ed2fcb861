// The rolled dice read as their roll: the pips one counts lie on the face
// that looks up at the viewer, and the faces beside it show no more than
// slivers.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <vector>

#include "assets/pictures.h"

namespace {

// The dice's greens and the outline of their faces carry no red: the red
// channel of a pixel is how much of it is white mark.
double whiteness(QRgb c) { return qRed(c) / 255.0; }

// The face most turned to the viewer, and the two beside it.
bool topShade(QRgb c) { return (c & 0xffffff) == 0x008000; }
bool sideShade(QRgb c) { return (c & 0xffffff) == 0x004000 || (c & 0xffffff) == 0x002818; }

// Top green, or top green blended with white; not a side, not the ground.
bool onTopFace(QRgb c) {
  const int r = qRed(c), g = qGreen(c);
  return g >= 110 && g - r >= 60 && !(r == 0 && g > 160);
}

struct Blob {
  std::vector<QPoint> pixels;
  double mass = 0;
};

// The patches of pixels more white than green, each with its white mass.
std::vector<Blob> whiteBlobs(const QImage& img) {
  std::vector<Blob> blobs;
  std::vector<bool> seen(size_t(img.width() * img.height()), false);
  auto index = [&](QPoint p) { return size_t(p.y() * img.width() + p.x()); };
  auto white = [&](QPoint p) { return img.rect().contains(p) && qRed(img.pixel(p)) >= 128; };
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QPoint start(x, y);
      if (!white(start) || seen[index(start)]) continue;
      Blob blob;
      std::vector<QPoint> todo{start};
      seen[index(start)] = true;
      while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        blob.pixels.push_back(p);
        blob.mass += whiteness(img.pixel(p));
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + d;
          if (white(q) && !seen[index(q)]) seen[index(q)] = true, todo.push_back(q);
        }
      }
      blobs.push_back(std::move(blob));
    }
  return blobs;
}

TEST(RolledDice, TheRollIsWhatTheUpperFaceShows) {
  for (int n = 1; n <= 6; ++n) {
    const QImage& img = assets::picture(assets::dicePicture(n));
    ASSERT_FALSE(img.isNull());
    std::vector<Blob> blobs = whiteBlobs(img);
    ASSERT_FALSE(blobs.empty()) << n;
    std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.mass > b.mass; });

    // The pips one counts: every blob of at least half the largest's mass.
    const double largest = blobs.front().mass;
    const auto large =
        std::count_if(blobs.begin(), blobs.end(), [&](const Blob& b) { return b.mass >= largest / 2; });
    EXPECT_EQ(large, n) << "a roll of " << n << " shows " << large << " pips";
    double pip = 0;
    for (int i = 0; i < large; ++i) pip += blobs[size_t(i)].mass;
    pip /= double(large);

    // Each counted pip is ringed by the upper face.
    std::vector<bool> near(size_t(img.width() * img.height()), false);
    for (int i = 0; i < large; ++i) {
      int ring = 0, top = 0;
      const Blob& b = blobs[size_t(i)];
      for (const QPoint& p : b.pixels)
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (!img.rect().contains(q) || near[size_t(q.y() * img.width() + q.x())]) continue;
            near[size_t(q.y() * img.width() + q.x())] = true;
            const QRgb c = img.pixel(q);
            if (qRed(c) >= 128) continue;
            ++ring;
            top += onTopFace(c);
          }
      EXPECT_GE(top, ring * 9 / 10) << "pip " << i << " of the " << n << " lies off the upper face";
    }

    // What else is white, on the faces beside, comes to about one pip at most.
    double elsewhere = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (!near[size_t(y * img.width() + x)]) elsewhere += whiteness(img.pixel(x, y));
    EXPECT_LE(elsewhere, 1.2 * pip) << "the sides of the " << n << " carry " << elsewhere / pip
                                    << " pips of white";

    // The face with the pips is the upper one of the cube as drawn.
    double topY = 0, sideY = 0;
    int tops = 0, sides = 0;
    for (int y = 1; y < img.height() - 1; ++y)
      for (int x = 1; x < img.width() - 1; ++x) {
        const QRgb c = img.pixel(x, y);
        if (topShade(c)) topY += y, ++tops;
        if (sideShade(c)) sideY += y, ++sides;
      }
    ASSERT_GT(tops, 0) << n;
    ASSERT_GT(sides, 0) << n;
    EXPECT_LT(topY / tops, sideY / sides) << "the face of the " << n << " is not the upper one";
  }
}

}  // namespace

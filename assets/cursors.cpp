// The football (window icon and cursor) and the other custom cursors.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/draw.h"
#include "assets/pictures.h"

namespace assets {

namespace draw {

namespace {

struct Dir {
  double x, y, z;
};

Dir unit(double x, double y, double z) {
  const double l = std::sqrt(x * x + y * y + z * z);
  return {x / l, y / l, z / l};
}

// Panel centres of a football: the twelve pentagons sit on the corners of
// an icosahedron, the twenty hexagons over its faces.
struct Panels {
  std::array<Dir, 32> centre;
  std::array<bool, 32> pentagon;
  // The golden ratio phi gives the corners. The first loops fill 4 x 3 = 12 entries, the next 8
  // and the last 12 again, exactly the 32 the arrays hold. In each line the comma orders the two
  // assignments, so n moves on only after both have used it.
  Panels() {
    const double phi = (1 + std::sqrt(5.0)) / 2;
    int n = 0;
    for (int s1 : {-1, 1})
      for (int s2 : {-1, 1}) {
        centre[n] = unit(0, s1, s2 * phi), pentagon[n++] = true;
        centre[n] = unit(s1, s2 * phi, 0), pentagon[n++] = true;
        centre[n] = unit(s2 * phi, 0, s1), pentagon[n++] = true;
      }
    // These eight cube corners and the twelve directions below are the corners of a dodecahedron,
    // which lie over the icosahedron's faces.
    for (int sx : {-1, 1})
      for (int sy : {-1, 1})
        for (int sz : {-1, 1}) centre[n] = unit(sx, sy, sz), pentagon[n++] = false;
    for (int s1 : {-1, 1})
      for (int s2 : {-1, 1}) {
        centre[n] = unit(s1 / phi, 0, s2 * phi), pentagon[n++] = false;
        centre[n] = unit(0, s2 * phi, s1 / phi), pentagon[n++] = false;
        centre[n] = unit(s2 * phi, s1 / phi, 0), pentagon[n++] = false;
      }
  }
};

}  // namespace

// Places each sample on the ball's front, finds its two nearest panels and colours it as seam or
// panel; the samples of a pixel are then averaged.
QImage football(int size) {
  static const Panels panels;
  // A pentagon reaches 16.5 degrees to its edges, a hexagon 20.9: weighing
  // the angle to a pentagon centre by their ratio puts each seam where a
  // real ball's is.
  constexpr double kPentagonWeight = 20.9 / 16.5;
  const double radius = size / 2.0 - 0.5, c = (size - 1) / 2.0;
  // The seam width is an angle: 1.3 pixels over the radius, so 1.3 / 15.5 = 0.084 at size 32. The
  // limits keep seams visible on a big ball and narrow on a tiny one.
  const double seam = std::clamp(1.3 / radius, 0.05, 0.22);
  const int ss = size <= 32 ? 4 : 2;
  const double tx = 0.5, ty = -0.4;  // turn the ball so a pentagon sits off-centre
  const double cosX = std::cos(tx), sinX = std::sin(tx), cosY = std::cos(ty), sinY = std::sin(ty);
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  // The length of the light direction plus the direction to the viewer, (0, 0, 1); the highlight
  // below is measured against that halfway vector.
  const double hl = std::sqrt(lx * lx + ly * ly + (lz + 1) * (lz + 1));
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0;
      int inside = 0;
      for (int i = 0; i < ss; ++i)
        for (int j = 0; j < ss; ++j) {
          // Samples sit evenly about the pixel's centre; with ss = 4 the offsets are -0.375,
          // -0.125, 0.125 and 0.375.
          const double dx = (x - 0.5 + (i + 0.5) / ss - c) / radius;
          const double dy = (y - 0.5 + (j + 0.5) / ss - c) / radius;
          const double rr = dx * dx + dy * dy;
          if (rr > 1) continue;
          ++inside;
          const double dz = std::sqrt(1 - rr);
          // Only the panel lookup uses the turned point. The light below uses dx, dy and dz, so it
          // stays at the upper left however the ball is turned.
          const double y1 = dy * cosX - dz * sinX, z1 = dy * sinX + dz * cosX;
          const double x2 = dx * cosY + z1 * sinY, z2 = -dx * sinY + z1 * cosY;
          // The nearest two panels by weighed angle are among the two of
          // each kind nearest by plain angle, found by the dot product
          // alone; only those four need the angle itself.
          double best[2][2] = {{-2, -2}, {-2, -2}};
          for (size_t k = 0; k < panels.centre.size(); ++k) {
            const Dir& p = panels.centre[k];
            const double dot = x2 * p.x + y1 * p.y + z2 * p.z;
            // Row 0 holds pentagons and row 1 hexagons, as the loop over `kind` expects. The start
            // of -2 lies below any dot product of unit vectors, so real panels replace it.
            double* top = best[panels.pentagon[k] ? 0 : 1];
            if (dot > top[0])
              top[1] = top[0], top[0] = dot;
            else if (dot > top[1])
              top[1] = dot;
          }
          double d1 = 10, d2 = 10;
          for (int kind = 0; kind < 2; ++kind)
            for (double dot : best[kind]) {
              // Rounding can push a dot product just past 1, where acos would give NaN.
              double d = std::acos(std::clamp(dot, -1.0, 1.0));
              if (kind == 0) d *= kPentagonWeight;
              if (d < d1)
                d2 = d1, d1 = d;
              else if (d < d2)
                d2 = d;
            }
          // Nearly equal distances to the two closest panels mean the sample lies by their shared
          // edge.
          const bool onSeam = d2 - d1 < seam;
          const double diffuse = std::max(0.0, dx * lx + dy * ly + dz * lz);
          const double shade = 0.42 + 0.62 * diffuse;
          const double shine = std::pow(std::max(0.0, (dx * lx + dy * ly + dz * (lz + 1)) / hl), 30) * 120;
          if (onSeam) {
            r += 20 * shade + shine * 0.3, g += 36 * shade + shine * 0.3, b += 130 * shade + shine * 0.3;
          } else {
            const double v = 255 * shade + shine;
            r += v, g += v, b += std::min(255.0, v + 8);
          }
        }
      // No sample hit the ball: the pixel stays clear, and avg() would divide by zero.
      if (inside == 0) continue;
      // Colour is averaged over the samples on the ball alone and coverage goes into alpha, so the
      // rim does not darken: 4 of 16 samples give alpha 4 * 255 / 16 = 63.
      auto avg = [&](double sum) { return std::clamp(int(sum / inside + 0.5), 0, 255); };
      line[x] = qRgba(avg(r), avg(g), avg(b), inside * 255 / (ss * ss));
    }
  }
  return img;
}

}  // namespace draw

namespace {

QImage blankCursor() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

QImage arrowCursor() {
  QImage img = blankCursor();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF apex(15.5, 1), left(3, 25), front(13, 29), right(26, 25), back(29, 19);
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0, 0, 0));
  p.drawPolygon(QPolygonF{apex, right, back});
  p.setBrush(QColor(208, 208, 208));
  p.drawPolygon(QPolygonF{apex, left, front});
  p.setBrush(QColor(112, 112, 112));
  p.drawPolygon(QPolygonF{apex, front, right});
  return img;
}

QImage globeCursor() {
  QImage img = blankCursor();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(15.5, 15.5);
  QRadialGradient sea(c - QPointF(4, 4), 17);
  sea.setColorAt(0, QColor(90, 150, 255));
  sea.setColorAt(1, QColor(0, 30, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawEllipse(c, 14, 14);
  QPainterPath globe;
  globe.addEllipse(c, 14, 14);
  // Some land corners lie off the disc, such as (17, 31), about 15.6 from the centre against a
  // radius of 14; the clip cuts them.
  p.setClipPath(globe);
  // The Americas face the viewer: the north to the upper left, the narrow
  // middle, the south below to the right.
  QPainterPath land;
  land.moveTo(5, 6);
  land.lineTo(11, 3);
  land.lineTo(19, 4);
  land.lineTo(21, 8);
  land.lineTo(17, 11);
  land.lineTo(15, 15);
  land.lineTo(12, 16);
  land.lineTo(14, 19);
  land.lineTo(17, 18);
  land.lineTo(22, 20);
  land.lineTo(23, 24);
  land.lineTo(19, 29);
  land.lineTo(17, 31);
  land.lineTo(16, 25);
  land.lineTo(14, 21);
  land.lineTo(10, 16);
  land.lineTo(6, 12);
  land.closeSubpath();
  p.setBrush(QColor(30, 160, 40));
  p.setPen(QPen(QColor(0, 80, 0), 0.8));
  p.drawPath(land);
  // Lifted before the rim is stroked, or its outer half would be cut away.
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1.2));
  p.drawEllipse(c, 14, 14);
  return img;
}

QImage targetCursor() {
  QImage img = blankCursor();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(15.5, 15.5);
  const std::array<QColor, 2> rings{QColor(230, 0, 0), QColor(255, 230, 0)};
  int i = 0;
  // Largest first, as each disc covers the middle of the one before; `i` picks red for 15, 9 and 3
  // and yellow between.
  for (double r : {15.0, 12.0, 9.0, 6.0, 3.0}) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(rings[static_cast<size_t>(i++ % 2)]);
    p.drawEllipse(c, r, r);
  }
  return img;
}

QImage eyeCursor() {
  QImage img = blankCursor();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath brow;
  brow.moveTo(3, 10);
  brow.quadTo(16, -1, 29, 9);
  brow.quadTo(16, 3, 3, 10);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::black);
  p.drawPath(brow);
  QPainterPath eye;
  eye.moveTo(2, 19);
  eye.quadTo(16, 6, 30, 19);
  eye.quadTo(16, 31, 2, 19);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::white);
  p.drawPath(eye);
  // Keeps the iris within the lids: it reaches down to 25.5, the eye at x = 16 only to 25.
  p.setClipPath(eye);
  QRadialGradient iris(QPointF(15, 17), 7);
  iris.setColorAt(0, QColor(110, 170, 255));
  iris.setColorAt(1, QColor(0, 40, 160));
  p.setPen(QPen(QColor(0, 20, 80), 1));
  p.setBrush(iris);
  p.drawEllipse(QPointF(16, 19), 6.5, 6.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(16, 19), 2.6, 2.6);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(14, 17), 1.2, 1.2);
  return img;
}

}  // namespace

QImage draw::cursorShape(toolkit::Cursor c) {
  using toolkit::Cursor;
  switch (c) {
    case Cursor::Arrow3D:
      return arrowCursor();
    case Cursor::Globe:
      return globeCursor();
    case Cursor::Target:
      return targetCursor();
    case Cursor::Eye:
      return eyeCursor();
    case Cursor::Football:
      return draw::football(32);
    default:
      return QImage();
  }
}

// These points follow the drawings above and must move with them: the arrow's apex, the pupil's
// centre, and for the round shapes the centre 15.5 rounded up to 16.
QPoint cursorHotSpot(toolkit::Cursor c) {
  using toolkit::Cursor;
  switch (c) {
    case Cursor::Arrow3D:
      return {15, 1};
    case Cursor::Eye:
      return {16, 19};
    case Cursor::Globe:
    case Cursor::Target:
    case Cursor::Football:
      return {16, 16};
    default:
      return {0, 0};
  }
}

}  // namespace assets

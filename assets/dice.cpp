// The dice: a green cube seen at an angle, faces laid out as on a real die
// (opposite faces add up to seven), drawn through each face's own affine
// map so the pips foreshorten with the face.
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/draw.h"

namespace assets::draw {

namespace {

struct V3 {
  double x, y, z;
};

// Turns about x, then y, then z (radians). Screen x runs right, y down, z
// towards the viewer.
struct Turn {
  double ax, ay, az;
  V3 operator()(V3 v) const {
    V3 a{v.x, v.y * std::cos(ax) - v.z * std::sin(ax), v.y * std::sin(ax) + v.z * std::cos(ax)};
    V3 b{a.x * std::cos(ay) + a.z * std::sin(ay), a.y, -a.x * std::sin(ay) + a.z * std::cos(ay)};
    return {b.x * std::cos(az) - b.y * std::sin(az), b.x * std::sin(az) + b.y * std::cos(az), b.z};
  }
};

struct Face {
  V3 normal, u, v;
  int mark;  // pips, or 0 for the question mark, -1 for none
};

double deg(double d) { return d * std::numbers::pi / 180; }

// One tumble per picture, so no two faces of the roll look alike.
Turn poseTurn(int pose, bool upright) {
  if (upright) return {deg(-20), deg(20), 0};
  static const std::array<Turn, 7> poses{{
      {deg(-26), deg(-20), deg(30)},  // the start die
      {deg(-24), deg(18), deg(-14)},
      {deg(26), deg(-16), deg(38)},
      {deg(-20), deg(-22), deg(-32)},
      {deg(24), deg(20), deg(12)},
      {deg(-28), deg(14), deg(44)},
      {deg(18), deg(-24), deg(-22)},
  }};
  return poses[static_cast<size_t>(std::clamp(pose, 0, 6))];
}

void paintPips(QPainter& p, int n, QColor colour) {
  static const std::array<std::vector<QPointF>, 7> layout{{
      {},
      {{0, 0}},
      {{-0.5, -0.5}, {0.5, 0.5}},
      {{-0.5, -0.5}, {0, 0}, {0.5, 0.5}},
      {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}},
      {{-0.5, -0.5}, {0.5, -0.5}, {0, 0}, {-0.5, 0.5}, {0.5, 0.5}},
      {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0}, {0.5, 0}, {-0.5, 0.5}, {0.5, 0.5}},
  }};
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (const QPointF& c : layout[static_cast<size_t>(n)]) p.drawEllipse(c, 0.2, 0.2);
}

void paintQuestionMark(QPainter& p, QColor colour) {
  QPainterPath hook;
  const double r = 0.38, cx = 0, cy = -0.3;
  for (int a = 165; a >= -75; a -= 5) {
    const QPointF pt(cx + r * std::cos(deg(a)), cy - r * std::sin(deg(a)));
    if (a == 165)
      hook.moveTo(pt);
    else
      hook.lineTo(pt);
  }
  hook.quadTo(QPointF(0.0, 0.12), QPointF(0.0, 0.3));
  QPen pen(colour, 0.27, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(0, 0.62), 0.15, 0.15);
}

}  // namespace

QImage die(int n, int pose, bool upright, QColor ground, bool frame) {
  constexpr int kW = 78, kH = 60;
  QImage img(kW, kH, QImage::Format_RGB32);
  img.fill(ground);

  // The face towards the viewer carries n (or the question mark); the
  // others follow a real die's layout.
  const int front = n;
  int side = 3, below = 2;
  if (n == 3 || n == 4) side = 1;
  if (n == 2 || n == 5) below = 1;
  const bool marked = n > 0;
  std::array<Face, 6> faces{{
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, front},
      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, marked ? 7 - front : -1},
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, marked ? side : -1},
      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, marked ? 7 - side : -1},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, marked ? below : -1},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, marked ? 7 - below : -1},
  }};
  const Turn turn = poseTurn(pose, upright);
  for (Face& f : faces) f = {turn(f.normal), turn(f.u), turn(f.v), f.mark};

  // Fit the cube's outline into the picture with a small margin.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      for (int sz : {-1, 1}) {
        const V3 c = turn({double(sx), double(sy), double(sz)});
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
      }
  const double k = std::min((kW - 12) / (maxX - minX), (kH - 8) / (maxY - minY));
  const double ox = kW / 2.0 - k * (minX + maxX) / 2, oy = kH / 2.0 - k * (minY + maxY) / 2;

  std::vector<const Face*> visible;
  for (const Face& f : faces)
    if (f.normal.z > 1e-6) visible.push_back(&f);
  std::sort(visible.begin(), visible.end(),
            [](const Face* a, const Face* b) { return a->normal.z > b->normal.z; });
  const std::array<QColor, 3> shades{QColor(0, 128, 0), QColor(0, 64, 0), QColor(0, 40, 24)};
  const std::array<QColor, 3> markShades{QColor(255, 255, 255), QColor(225, 235, 225), QColor(200, 210, 205)};

  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (size_t i = visible.size(); i-- > 0;) {
    const Face& f = *visible[i];
    const QTransform t(k * f.u.x, k * f.u.y, k * f.v.x, k * f.v.y, ox + k * f.normal.x, oy + k * f.normal.y);
    p.setTransform(t);
    QPainterPath square;
    square.addRoundedRect(QRectF(-1, -1, 2, 2), 0.12, 0.12);
    p.setPen(QPen(QColor(0, 28, 8), 0.06));
    p.setBrush(shades[std::min<size_t>(i, 2)]);
    p.drawPath(square);
    const QColor markColour = markShades[std::min<size_t>(i, 2)];
    if (f.mark > 0)
      paintPips(p, f.mark, markColour);
    else if (f.mark == 0)
      paintQuestionMark(p, markColour);
  }
  p.end();

  if (frame) {
    const QRgb edge = qRgb(0, 128, 0);
    for (int x = 0; x < kW; ++x) img.setPixel(x, 0, edge), img.setPixel(x, kH - 1, edge);
    for (int y = 0; y < kH; ++y) img.setPixel(0, y, edge), img.setPixel(kW - 1, y, edge);
  }
  return img;
}

}  // namespace assets::draw

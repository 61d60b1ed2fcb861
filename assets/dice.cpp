// The dice: a green cube seen at an angle, faces laid out as on a real die
// (opposite faces add up to seven), drawn through each face's own affine
// map so the pips foreshorten with the face. A rolled die is seen from
// above, its roll on the face that looks up at the viewer, as one reads a
// die; of the faces beside it only the edges of the nearest pips show.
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

// The question-mark dice: upright, or tumbled for the dice button.
Turn questionTurn(bool upright) {
  return upright ? Turn{deg(-20), deg(20), 0} : Turn{deg(-26), deg(-20), deg(30)};
}

// One tumble per roll, so no two faces of the roll look alike. Each tips
// the marked face up towards the viewer (a positive turn about x), turns a
// left (positive about y) or right side into view, and spins the whole a
// little the way that keeps that side low.
Turn rollTurn(int pose) {
  static const std::array<Turn, 6> poses{{
      {deg(30), deg(16), deg(-12)},
      {deg(26), deg(-20), deg(16)},
      {deg(34), deg(22), deg(-4)},
      {deg(24), deg(-14), deg(8)},
      {deg(32), deg(-24), deg(20)},
      {deg(28), deg(12), deg(-18)},
  }};
  return poses[static_cast<size_t>(std::clamp(pose, 1, 6) - 1)];
}

double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

const std::vector<QPointF>& pipLayout(int n) {
  static const std::array<std::vector<QPointF>, 7> layout{{
      {},
      {{0, 0}},
      {{-0.5, -0.5}, {0.5, 0.5}},
      {{-0.5, -0.5}, {0, 0}, {0.5, 0.5}},
      {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}},
      {{-0.5, -0.5}, {0.5, -0.5}, {0, 0}, {-0.5, 0.5}, {0.5, 0.5}},
      {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0}, {0.5, 0}, {-0.5, 0.5}, {0.5, 0.5}},
  }};
  return layout[static_cast<size_t>(std::clamp(n, 0, 6))];
}

constexpr double kPipRadius = 0.2;

void paintPips(QPainter& p, int n, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (const QPointF& c : pipLayout(n)) p.drawEllipse(c, kPipRadius, kPipRadius);
}

// The pips of a face beside the top one, in a frame whose y runs towards
// the shared edge: only the strip along that edge shows, so of the row
// nearest it (never more than two pips) only short edges appear.
void paintPipEdges(QPainter& p, int n, QColor colour) {
  constexpr double kStrip = 0.44;  // of the face's half width, from the edge
  p.save();
  p.setClipRect(QRectF(-1, 1 - kStrip, 2, kStrip));
  paintPips(p, n, colour);
  p.restore();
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

struct Fit {
  double k, ox, oy;
};

// Fits the cube's outline into the picture with a small margin.
Fit fitCube(const Turn& turn, int w, int h) {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      for (int sz : {-1, 1}) {
        const V3 c = turn({double(sx), double(sy), double(sz)});
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
      }
  const double k = std::min((w - 12) / (maxX - minX), (h - 8) / (maxY - minY));
  return {k, w / 2.0 - k * (minX + maxX) / 2, h / 2.0 - k * (minY + maxY) / 2};
}

QTransform faceMap(const Fit& fit, V3 centre, V3 u, V3 v) {
  const double k = fit.k;
  return QTransform(k * u.x, k * u.y, k * v.x, k * v.y, fit.ox + k * centre.x, fit.oy + k * centre.y);
}

void paintFace(QPainter& p, const QTransform& map, QColor shade) {
  p.setTransform(map);
  QPainterPath square;
  square.addRoundedRect(QRectF(-1, -1, 2, 2), 0.12, 0.12);
  p.setPen(QPen(QColor(0, 28, 8), 0.06));
  p.setBrush(shade);
  p.drawPath(square);
}

const std::array<QColor, 3> kShades{QColor(0, 128, 0), QColor(0, 64, 0), QColor(0, 40, 24)};
const std::array<QColor, 3> kMarkShades{QColor(255, 255, 255), QColor(225, 235, 225), QColor(200, 210, 205)};

void frameIt(QImage& img) {
  const QRgb edge = qRgb(0, 128, 0);
  const int w = img.width(), h = img.height();
  for (int x = 0; x < w; ++x) img.setPixel(x, 0, edge), img.setPixel(x, h - 1, edge);
  for (int y = 0; y < h; ++y) img.setPixel(0, y, edge), img.setPixel(w - 1, y, edge);
}

constexpr int kDieW = 78, kDieH = 60;

QImage questionDie(bool upright, QColor ground, bool frame) {
  QImage img(kDieW, kDieH, QImage::Format_RGB32);
  img.fill(ground);
  std::array<Face, 6> faces{{
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 0},
      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, -1},
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, -1},
      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, -1},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, -1},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, -1},
  }};
  const Turn turn = questionTurn(upright);
  for (Face& f : faces) f = {turn(f.normal), turn(f.u), turn(f.v), f.mark};
  const Fit fit = fitCube(turn, kDieW, kDieH);

  std::vector<const Face*> visible;
  for (const Face& f : faces)
    if (f.normal.z > 1e-6) visible.push_back(&f);
  std::sort(visible.begin(), visible.end(),
            [](const Face* a, const Face* b) { return a->normal.z > b->normal.z; });

  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (size_t i = visible.size(); i-- > 0;) {
    const Face& f = *visible[i];
    paintFace(p, faceMap(fit, f.normal, f.u, f.v), kShades[std::min<size_t>(i, 2)]);
    if (f.mark == 0) paintQuestionMark(p, kMarkShades[std::min<size_t>(i, 2)]);
  }
  p.end();
  if (frame) frameIt(img);
  return img;
}

QImage rolledDie(int n, int pose, QColor ground, bool frame) {
  QImage img(kDieW, kDieH, QImage::Format_RGB32);
  img.fill(ground);

  // The face tipped up to the viewer carries the roll; the others follow a
  // real die's layout.
  int side = 3, below = 2;
  if (n == 3 || n == 4) side = 1;
  if (n == 2 || n == 5) below = 1;
  const V3 top{0, 0, 1};
  std::array<Face, 6> faces{{
      {top, {1, 0, 0}, {0, 1, 0}, n},
      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 7 - n},
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, side},
      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 7 - side},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, below},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 7 - below},
  }};
  const Turn turn = rollTurn(pose);
  const Fit fit = fitCube(turn, kDieW, kDieH);

  struct Shown {
    const Face* face;
    double depth;
  };
  std::vector<Shown> visible;
  for (const Face& f : faces) {
    const double z = turn(f.normal).z;
    if (z > 1e-6) visible.push_back({&f, z});
  }
  std::sort(visible.begin(), visible.end(), [](const Shown& a, const Shown& b) { return a.depth > b.depth; });

  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (size_t i = visible.size(); i-- > 0;) {
    const Face& f = *visible[i].face;
    const QColor mark = kMarkShades[std::min<size_t>(i, 2)];
    if (&f == &faces[0]) {
      paintFace(p, faceMap(fit, turn(f.normal), turn(f.u), turn(f.v)), kShades[std::min<size_t>(i, 2)]);
      paintPips(p, f.mark, mark);
      continue;
    }
    // A side face, mapped so that its y runs towards the edge it shares
    // with the top face.
    const V3 across = std::abs(dot(f.u, top)) > 0.5 ? f.v : f.u;
    paintFace(p, faceMap(fit, turn(f.normal), turn(across), turn(top)), kShades[std::min<size_t>(i, 2)]);
    paintPipEdges(p, f.mark, mark);
  }
  p.end();
  if (frame) frameIt(img);
  return img;
}

}  // namespace

QImage die(int n, int pose, bool upright, QColor ground, bool frame) {
  if (n <= 0) return questionDie(upright, ground, frame);
  return rolledDie(std::min(n, 6), pose, ground, frame);
}

}  // namespace assets::draw

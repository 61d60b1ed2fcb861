// The promotional window's two adverts: a space scene for the other game,
// and the gravity simulator's gold title card.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/draw.h"

namespace assets::draw {

namespace {

// A small fixed generator, so the star field is the same on every run.
struct Scatter {
  uint32_t s;
  double next() {
    // Unsigned overflow wraps modulo 2^32, which the generator relies on. Each call moves the
    // state on, so the order of calls decides the picture.
    s = s * 1664525u + 1013904223u;
    // The upper 24 bits over 2^24 give a value from 0 up to but not including 1.
    return (s >> 8) / double(1u << 24);
  }
};

double deg(double d) { return d * std::numbers::pi / 180; }

// Each star uses four numbers in a fixed order: x, y, brightness, tint. Drawing one more or one
// fewer shifts the rest of the field.
void paintStars(QPainter& p, int w, int h) {
  Scatter rnd{20240611u};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 420; ++i) {
    const double x = rnd.next() * w, y = rnd.next() * h;
    const double bright = rnd.next();
    // Squaring favours dim stars: a brightness of 0.5 gives 70 + int(46.25) = 116, well below the
    // middle of the range 70 to 254.
    const int level = 70 + int(185 * bright * bright);
    const int tint = int(rnd.next() * 40);
    const double r = bright > 0.93 ? 1.3 : 0.6;
    // With tint at most 39, red and green stay at 51 or more, while blue can reach 254 + 39 = 293
    // and so needs the cap.
    p.setBrush(QColor(level - tint / 2, level - tint / 3, std::min(255, level + tint)));
    p.drawEllipse(QPointF(x, y), r, r);
    if (bright > 0.97) {
      QRadialGradient glow(QPointF(x, y), 5);
      glow.setColorAt(0, QColor(200, 210, 255, 120));
      glow.setColorAt(1, QColor(200, 210, 255, 0));
      p.setBrush(glow);
      p.drawEllipse(QPointF(x, y), 5, 5);
    }
  }
}

// A square solar panel chequered in red and blue, turned in space.
void paintPanel(QPainter& p, QPointF at, double size, double angle, double shear) {
  p.save();
  // Qt applies these to a point in reverse: the shear acts first, in the panel's own frame, then
  // the turn, then the move to `at`.
  p.translate(at);
  p.rotate(angle);
  p.shear(shear, 0);
  const int cells = 4;
  const double c = size / cells;
  p.setPen(Qt::NoPen);
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      const bool red = (i + j) % 2 == 0;
      QLinearGradient g(QPointF(0, j * c), QPointF(0, (j + 1) * c));
      g.setColorAt(0, red ? QColor(230, 60, 50) : QColor(60, 90, 230));
      g.setColorAt(1, red ? QColor(130, 20, 20) : QColor(20, 30, 120));
      p.setBrush(g);
      p.drawRect(QRectF(-size / 2 + i * c, -size / 2 + j * c, c, c));
    }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(170, 170, 180), 1.2));
  p.drawRect(QRectF(-size / 2, -size / 2, size, size));
  p.restore();
}

// A capsule: a rounded silver hull with a dark window band, along `dir`.
void paintCapsule(QPainter& p, QPointF at, double angle) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  QLinearGradient hull(QPointF(0, -13), QPointF(0, 13));
  hull.setColorAt(0, QColor(250, 250, 255));
  hull.setColorAt(0.4, QColor(190, 195, 205));
  hull.setColorAt(1, QColor(70, 72, 80));
  p.setPen(QPen(QColor(40, 40, 50), 1));
  p.setBrush(hull);
  p.drawRoundedRect(QRectF(-22, -12, 44, 24), 12, 12);
  p.setBrush(QColor(30, 50, 90));
  p.drawRoundedRect(QRectF(-8, -6, 16, 7), 3, 3);
  p.setBrush(QColor(200, 60, 40));
  p.drawRect(QRectF(18, -6, 5, 12));
  p.restore();
}

// Fills a triangle with the brush the caller has set. The angle is the way the arrow points, in
// radians, where paintPanel and paintCapsule take degrees. The base lies `size` behind the tip and
// is 1.2 times `size` wide. The pen is left off afterwards, so a caller that strokes again must
// set it anew.
void paintArrowHead(QPainter& p, QPointF tip, double angle, double size) {
  const QPointF back(std::cos(angle), std::sin(angle));
  const QPointF side(-back.y(), back.x());
  QPolygonF head;
  head << tip << tip - back * size + side * size * 0.6 << tip - back * size - side * size * 0.6;
  p.setPen(Qt::NoPen);
  p.drawPolygon(head);
}

}  // namespace

// Builds the scene from back to front, as later shapes cover earlier ones: sky, panels, far half
// of the spin arrow, rod, hub, near half, capsules, straight arrows, text. Moving a block changes
// what hides what.
QImage zelvaneAdvert() {
  constexpr int kW = 518, kH = 448;
  QImage img(kW, kH, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  paintStars(p, kW, kH);

  // A faint glow of a distant nebula behind the vessel.
  QRadialGradient nebula(QPointF(330, 200), 220);
  nebula.setColorAt(0, QColor(40, 30, 80, 120));
  nebula.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(nebula);
  p.drawRect(img.rect());

  paintPanel(p, QPointF(420, 70), 46, 18, 0.3);
  paintPanel(p, QPointF(185, 335), 36, -24, -0.25);
  paintPanel(p, QPointF(470, 320), 34, 40, 0.4);
  paintPanel(p, QPointF(230, 110), 30, -10, 0.5);
  paintPanel(p, QPointF(80, 250), 26, 30, 0.2);

  const QPointF hub(300, 212);
  const QPointF endA(98, 302), endB(492, 118);
  const double rodAngle = std::atan2(endB.y() - endA.y(), endB.x() - endA.x());

  // The curved spin arrow: its far half passes behind the hub.
  const double spinA = 95, spinB = 38;
  const QRectF spin(hub.x() - spinA, hub.y() - spinB, 2 * spinA, 2 * spinB);
  QPen arrowPen(QColor(255, 220, 0), 5, Qt::SolidLine, Qt::FlatCap);
  p.setPen(arrowPen);
  p.setBrush(Qt::NoBrush);
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock; 0 to 180 is the
  // upper half of the ellipse.
  p.drawArc(spin, 0, 180 * 16);

  // The rod: a long golden bar, lit along its upper edge.
  const QPointF across(-std::sin(rodAngle), std::cos(rodAngle));
  // `across` is a unit vector square to the rod, about (0.42, 0.91), pointing down the screen; the
  // gradient therefore starts light on the upper edge.
  QLinearGradient gold(hub - across * 6, hub + across * 6);
  gold.setColorAt(0, QColor(255, 240, 150));
  gold.setColorAt(0.4, QColor(220, 170, 40));
  gold.setColorAt(1, QColor(110, 70, 10));
  p.setPen(QPen(QColor(80, 50, 0), 1));
  p.setBrush(gold);
  QPolygonF rod;
  rod << endA - across * 5 << endB - across * 5 << endB + across * 5 << endA + across * 5;
  p.drawPolygon(rod);

  // The hub: a grey stone base under a brown drum with red knobs.
  QLinearGradient stone(QPointF(hub.x() - 40, 0), QPointF(hub.x() + 40, 0));
  stone.setColorAt(0, QColor(150, 148, 140));
  stone.setColorAt(0.5, QColor(120, 118, 112));
  stone.setColorAt(1, QColor(60, 58, 55));
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(stone);
  QPainterPath base;
  base.moveTo(hub.x() - 28, hub.y() + 14);
  base.lineTo(hub.x() - 44, hub.y() + 62);
  base.quadTo(hub.x(), hub.y() + 80, hub.x() + 44, hub.y() + 62);
  base.lineTo(hub.x() + 28, hub.y() + 14);
  base.closeSubpath();
  p.drawPath(base);
  Scatter grit{77u};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 120; ++i) {
    const double gx = hub.x() - 38 + grit.next() * 76, gy = hub.y() + 18 + grit.next() * 54;
    // The box tried reaches past the stone's slanted sides, so points outside the path are dropped
    // and fewer than 120 grains may appear.
    if (!base.contains(QPointF(gx, gy))) continue;
    const int shade = 60 + int(grit.next() * 120);
    p.setBrush(QColor(shade, shade, shade - 8));
    p.drawEllipse(QPointF(gx, gy), 1.2, 1.0);
  }
  QLinearGradient drum(QPointF(hub.x() - 32, 0), QPointF(hub.x() + 32, 0));
  drum.setColorAt(0, QColor(170, 110, 60));
  drum.setColorAt(0.45, QColor(130, 80, 40));
  drum.setColorAt(1, QColor(60, 35, 15));
  p.setPen(QPen(QColor(40, 20, 5), 1));
  p.setBrush(drum);
  p.drawRect(QRectF(hub.x() - 32, hub.y() - 16, 64, 30));
  // Both ellipses are centred on an edge of the rectangle, at hub.y() + 14 and hub.y() - 16, which
  // rounds it into a drum with a lid.
  p.drawEllipse(QRectF(hub.x() - 32, hub.y() + 6, 64, 16));
  p.setBrush(QColor(185, 125, 70));
  p.drawEllipse(QRectF(hub.x() - 32, hub.y() - 24, 64, 16));
  for (int i = 0; i < 6; ++i) {
    const double a = deg(200 + i * 28);
    // Angles 200 to 340 have a negative sine, so the knobs fall on the near side: the first lands
    // at about (271.8, 217.1).
    const QPointF knob(hub.x() + 30 * std::cos(a), hub.y() + 2 - 9 * std::sin(a));
    QRadialGradient red(knob - QPointF(1.5, 1.5), 5);
    red.setColorAt(0, QColor(255, 140, 120));
    red.setColorAt(1, QColor(150, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(knob, 4.5, 4.5);
  }

  // The near half of the spin arrow, turning the same way as the rod.
  p.setPen(arrowPen);
  p.setBrush(Qt::NoBrush);
  // Runs from 185 to 295 degrees and stops short of the tip at 310, leaving the gap to the head.
  p.drawArc(spin, 185 * 16, 110 * 16);
  const double headAt = deg(310);
  const QPointF tip(hub.x() + spinA * std::cos(headAt), hub.y() - spinB * std::sin(headAt));
  p.setBrush(QColor(255, 220, 0));
  // The direction is the ellipse's tangent, with y turned over for the screen: at 310 degrees it
  // is about (72.8, -24.4), right and slightly up.
  paintArrowHead(p, tip, std::atan2(-spinB * std::cos(headAt), -spinA * std::sin(headAt)), 16);

  paintCapsule(p, endA, rodAngle * 180 / std::numbers::pi);
  paintCapsule(p, endB, rodAngle * 180 / std::numbers::pi);

  // Straight arrows where the capsules fly off, along their path of spin.
  p.setBrush(QColor(255, 220, 0));
  // The opposite signs send the arrows opposite ways: endA's down the screen, endB's up, as the
  // spin arrow turns.
  for (const auto& [end, sign] : {std::pair{endA, 1.0}, std::pair{endB, -1.0}}) {
    const QPointF dir = across * sign;
    const QPointF from = end + dir * 20, to = end + dir * 66;
    // Set on each pass because paintArrowHead switches the pen off.
    p.setPen(QPen(QColor(255, 220, 0), 5, Qt::SolidLine, Qt::FlatCap));
    // Stops 10 short of the tip, within the head's length of 18, so the line's blunt end is
    // hidden.
    p.drawLine(from, to - dir * 10);
    paintArrowHead(p, to, std::atan2(dir.y(), dir.x()), 18);
  }

  QFont title("DejaVu Serif");
  title.setBold(true);
  title.setItalic(true);
  title.setPixelSize(44);
  QPainterPath name;
  name.addText(18, 72, title, "The");
  name.addText(18, 122, title, "Zelvane");
  p.setPen(QPen(QColor(0, 60, 0), 2));
  QLinearGradient green(QPointF(0, 36), QPointF(0, 126));
  green.setColorAt(0, QColor(170, 255, 150));
  green.setColorAt(0.5, QColor(0, 255, 0));
  green.setColorAt(1, QColor(0, 170, 0));
  p.setBrush(green);
  p.drawPath(name);

  QFont slogan("DejaVu Sans");
  slogan.setBold(true);
  slogan.setPixelSize(24);
  slogan.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  const QPainterPath line1 = fittedText("THE VESSEL THAT WILL", slogan, QRectF(40, 380, 438, 22));
  const QPainterPath line2 = fittedText("TAKE US TO THE STARS", slogan, QRectF(40, 412, 438, 22));
  for (const QPainterPath* line : {&line1, &line2}) {
    // This stroke, 3 wide, reaches 1.5 outside the letters; the next one covers 0.5 of that,
    // leaving a pale halo about 1 wide.
    p.setPen(QPen(QColor(210, 255, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(*line);
    p.setPen(QPen(QColor(0, 60, 0), 1));
    p.setBrush(QColor(40, 190, 40));
    p.drawPath(*line);
  }
  return img;
}

QImage simulatorAdvert() {
  constexpr int kW = 700, kH = 480;
  QImage img(kW, kH, QImage::Format_RGB32);
  img.fill(Qt::black);
  {
    // The thin bevelled frame: brown outside, a gold ridge, brown inside.
    QPainter p(&img);
    // The painter is confined to this block, since Qt allows one active painter on an image and
    // paintGlossy is handed the image next.
    const QColor rings[] = {QColor(90, 55, 20), QColor(160, 110, 40), QColor(250, 215, 120),
                            QColor(200, 150, 50), QColor(70, 40, 12)};
    for (int i = 0; i < 5; ++i) {
      p.setPen(rings[i]);
      // A one-pixel pen makes a QRect outline one pixel larger than its size: ring 0 runs from 6
      // to 693 across, leaving 6 pixels clear at both sides.
      p.drawRect(QRect(6 + i, 6 + i, kW - 13 - 2 * i, kH - 13 - 2 * i));
    }
  }
  const QColor light(255, 228, 130), mid(222, 162, 32), dark(120, 70, 0), rim(60, 35, 0);

  QFont thin("DejaVu Serif");
  thin.setPixelSize(80);
  thin.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  // Each text box is centred on x = 350, half of kW: here 90 + 520 / 2.
  paintGlossy(img, fittedText("Heliodyne", thin, QRectF(90, 40, 520, 90), 1.1), light, mid, dark, rim, 1.5,
              QPointF(2, 2), 0.5);
  QFont number("DejaVu Serif");
  number.setPixelSize(140);
  paintGlossy(img, fittedText("5.0", number, QRectF(230, 148, 240, 130)), light, mid, dark, rim, 1.5,
              QPointF(3, 3), 0.5);
  QFont subtitle("DejaVu Serif");
  subtitle.setPixelSize(60);
  subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 10);
  paintGlossy(img, fittedText("Orrery", subtitle, QRectF(200, 296, 300, 56), 1.2), light, mid, dark, rim, 1.2,
              QPointF(2, 2), 0.5);

  QFont tag("DejaVu Sans");
  tag.setBold(true);
  tag.setPixelSize(24);
  tag.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  paintGlossy(img, fittedText("AN EVOLUTIONARY ALGORITHM LET LOOSE", tag, QRectF(60, 380, 580, 22)), light,
              mid, dark, rim, 1.2, QPointF(1.5, 1.5), 0.6);
  paintGlossy(img, fittedText("ON THE PHYSICS OF THE SOLAR SYSTEM", tag, QRectF(60, 416, 580, 22)), light,
              mid, dark, rim, 1.2, QPointF(1.5, 1.5), 0.6);
  return img;
}

}  // namespace assets::draw

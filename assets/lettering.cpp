// The two title banners: glossy, bevelled capitals on the window's green.
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "assets/draw.h"

namespace assets::draw {

namespace {
const QColor kWindowGreen(48, 96, 48);
}

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box, double stretch) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  if (ink.isEmpty()) return path;
  const double sy = std::min(box.height() / ink.height(), box.width() / ink.width());
  const double sx = std::min(sy * stretch, box.width() / ink.width());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.translate(-ink.center().x(), -ink.center().y());
  return t.map(path);
}

void paintGlossy(QImage& img, const QPainterPath& path, QColor light, QColor mid, QColor dark, QColor outline,
                 double outlineWidth, QPointF shadowOffset, double shine) {
  const QRectF ink = path.boundingRect();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // A soft drop shadow: a few widening strokes, each faint.
  const QPainterPath shadow = path.translated(shadowOffset);
  for (int w = 6; w >= 0; w -= 2) {
    p.setPen(w > 0 ? QPen(QColor(0, 0, 0, 40), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(shadow);
  }

  p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);

  QLinearGradient body(ink.topLeft(), ink.bottomLeft());
  body.setColorAt(0.0, light);
  body.setColorAt(0.45, mid);
  body.setColorAt(0.55, mid.darker(118));
  body.setColorAt(1.0, dark);
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawPath(path);

  // Bevel: inside the letters, a light edge up and left and a dark edge
  // down and right, so each stroke looks rounded.
  p.save();
  p.setClipPath(path);
  const double bevel = std::clamp(ink.height() / 24, 1.0, 2.0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 100), bevel * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path.translated(-bevel * 0.7, -bevel * 0.7));
  p.setPen(
      QPen(QColor(255, 255, 255, int(130 * shine)), bevel * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path.translated(bevel * 0.7, bevel * 0.7));
  // The shine: a pale band across the upper half.
  QLinearGradient band(ink.topLeft(), QPointF(ink.left(), ink.top() + ink.height() * 0.5));
  band.setColorAt(0.0, QColor(255, 255, 255, int(130 * shine)));
  band.setColorAt(1.0, QColor(255, 255, 255, int(10 * shine)));
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  p.drawRect(QRectF(ink.left(), ink.top(), ink.width(), ink.height() * 0.42));
  p.restore();
}

QImage titleBanner() {
  QImage img(757, 64, QImage::Format_RGB32);
  img.fill(kWindowGreen);
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(60);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  const QPainterPath path = fittedText("FREE BRELLOW", font, QRectF(30, 8, 697, 46), 1.35);
  paintGlossy(img, path, QColor(170, 255, 150), QColor(20, 225, 20), QColor(0, 105, 0), QColor(0, 32, 0), 4,
              QPointF(3, 3));
  return img;
}

QImage webBanner() {
  QImage img(1000, 64, QImage::Format_RGB32);
  img.fill(kWindowGreen);
  QFont big("DejaVu Sans");
  big.setBold(true);
  big.setPixelSize(60);
  QFont small = big;
  small.setPixelSize(26);

  // Lay the three parts out on one baseline, then fit the whole line.
  QPainterPath line;
  QPainterPath lead, host, tail;
  lead.addText(0, 0, small, "http://");
  host.addText(0, 0, big, "WWW.VELLMARK.EXAMPLE");
  tail.addText(0, 0, small, "/");
  const double gap = 8;
  line.addPath(lead);
  host.translate(lead.boundingRect().right() + gap - host.boundingRect().left(), 0);
  line.addPath(host);
  tail.translate(host.boundingRect().right() + gap - tail.boundingRect().left(), 0);
  line.addPath(tail);
  const QRectF ink = line.boundingRect();
  const QRectF box(20, 8, 960, 46);
  const double s = std::min(box.height() / ink.height(), box.width() / ink.width());
  const double sx = std::min(s * 1.2, box.width() / ink.width());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, s);
  t.translate(-ink.center().x(), -ink.center().y());
  paintGlossy(img, t.map(line), QColor(240, 255, 160), QColor(175, 220, 10), QColor(85, 115, 0),
              QColor(24, 36, 0), 4, QPointF(3, 3));
  return img;
}

}  // namespace assets::draw

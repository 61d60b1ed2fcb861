// The two title banners: glossy, bevelled capitals on the window's green.
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "assets/ahead.h"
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

namespace {

// The closed outlines of a path, each with its bounds.
struct Contour {
  QPainterPath path;
  QRectF bounds;
};

std::vector<Contour> contoursOf(const QPainterPath& path) {
  std::vector<Contour> out;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo() || out.empty()) {
      out.emplace_back();
      out.back().path.moveTo(e.x, e.y);
    } else if (e.isLineTo()) {
      out.back().path.lineTo(e.x, e.y);
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
      out.back().path.cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
      i += 2;
    }
  }
  for (Contour& c : out) c.bounds = c.path.boundingRect();
  return out;
}

struct Glossy {
  QRectF ink;  // of the whole lettering, so the gradients span all of it
  QColor light, mid, dark, outline;
  double outlineWidth;
  QPointF shadowOffset;
  double shine;

  void paint(QImage& img, const QPainterPath& path) const {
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
};

}  // namespace

void paintGlossy(QImage& img, const QPainterPath& path, QColor light, QColor mid, QColor dark, QColor outline,
                 double outlineWidth, QPointF shadowOffset, double shine, int strips) {
  const Glossy glossy{path.boundingRect(), light, mid, dark, outline, outlineWidth, shadowOffset, shine};
  // How far a letter's paint reaches beyond its outline: the shadow's
  // offset and widest stroke, the outline's half width, a pixel of
  // smoothing and some to spare.
  const double reach =
      std::max(std::abs(shadowOffset.x()), std::abs(shadowOffset.y())) + std::max(3.0, outlineWidth / 2) + 4;
  const QRect area = glossy.ink.adjusted(-reach, -reach, reach, reach).toAlignedRect() & img.rect();
  if (area.isEmpty()) return;
  if (strips <= 0) strips = std::clamp(area.width() / 64, 1, 16);
  strips = std::min(strips, area.width());
  if (img.depth() != 32) strips = 1;
  if (strips == 1) {
    glossy.paint(img, path);
    return;
  }

  // The lettering painted strip by strip, each strip given only the
  // outlines that reach it. The smoothing of a pixel depends only on the
  // outlines that cross its row to its left, and a closed outline wholly to
  // the left adds nothing, so each strip's own columns come out as the
  // whole would; yet a strip costs a fraction, and the strips run side by
  // side. The painter is not clipped to the strip: a clip would change how
  // the strokes are flattened near its edges.
  const std::vector<Contour> contours = contoursOf(path);
  // Each strip reads and writes the picture's own columns only, through the
  // one pointer taken here, so that no thread copies the shared picture.
  uchar* const bits = img.bits();
  const qsizetype stride = img.bytesPerLine();
  spread(strips, [&](int i) {
    const int x0 = area.left() + area.width() * i / strips;
    const int x1 = area.left() + area.width() * (i + 1) / strips;
    QPainterPath part;
    part.setFillRule(path.fillRule());
    QRectF reached;
    for (const Contour& c : contours)
      if (c.bounds.right() + reach >= x0 && c.bounds.left() - reach <= x1) {
        part.addPath(c.path);
        reached |= c.bounds;
      }
    if (part.isEmpty()) return;
    // A picture of its own, right only where these outlines paint.
    const QRect ground = reached.adjusted(-reach, -reach, reach, reach).toAlignedRect() & area;
    QImage own(img.size(), img.format());
    auto copy = [&](uchar* to, const uchar* from, int left, int width) {
      for (int y = ground.top(); y <= ground.bottom(); ++y)
        std::memcpy(to + y * stride + 4 * left, from + y * stride + 4 * left, size_t(4 * width));
    };
    copy(own.bits(), bits, ground.left(), ground.width());
    glossy.paint(own, part);
    const int left = std::max(x0, ground.left()), right = std::min(x1, ground.right() + 1);
    if (left < right) copy(bits, own.constBits(), left, right - left);
  });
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

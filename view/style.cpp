/*
 * Gives the program's widgets square grey bevels by adjusting Qt's "Windows" style in a few
 * places. useClassicLook installs the style and its palette; after that Qt calls the overrides
 * whenever it measures or draws a widget. The scroll bar's look needs pixelMetric and
 * subControlRect together, and disabled captions take their two colours from engravingOn. The text
 * boxes and surfaces call drawSunkenEdge directly to paint their edges.
 */
#include "view/style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace view {

namespace {

const QColor kFace(212, 208, 200);
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);

// Blends linearly from a at t = 0 to b at t = 1; alpha is not carried over.
QColor mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

QPalette ClassicStyle::standardPalette() const {
  QPalette pal(Qt::black, kFace, kHighlight, kDarkShadow, kShadow, Qt::black, kHighlight, Qt::white, kFace);
  pal.setColor(QPalette::Midlight, kFace);
  pal.setColor(QPalette::Dark, kShadow);
  pal.setColor(QPalette::Shadow, kDarkShadow);
  pal.setColor(QPalette::Highlight, QColor(10, 36, 106));
  pal.setColor(QPalette::HighlightedText, Qt::white);
  pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  pal.setColor(QPalette::ToolTipText, Qt::black);
  pal.setColor(QPalette::PlaceholderText, kShadow);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, kShadow);
  pal.setColor(QPalette::Disabled, QPalette::Base, kFace);
  return pal;
}

int ClassicStyle::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const {
  // The arrow buttons and the thumb of a scroll bar are squares as thick
  // as the bar, whatever its range.
  if (m == PM_ScrollBarExtent || m == PM_ScrollBarSliderMin) {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt)) {
      const int thick = bar->orientation == Qt::Horizontal ? bar->rect.height() : bar->rect.width();
      // A bar with no thickness yet falls through to the base style's metric.
      if (thick > 0) return thick;
    }
  }
  return QProxyStyle::pixelMetric(m, opt, w);
}

QRect ClassicStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                   const QWidget* w) const {
  if (cc == CC_ScrollBar) {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt)) {
      QStyleOptionSlider square = *bar;
      // A zero page step makes the base style's proportional thumb length 0, which it then raises
      // to PM_ScrollBarSliderMin, the bar's thickness: a bar 17 pixels high gets a 17-pixel thumb.
      // Only this copy changes, so the widget still pages by its own step.
      square.pageStep = 0;
      return QProxyStyle::subControlRect(cc, &square, sc, w);
    }
  }
  return QProxyStyle::subControlRect(cc, opt, sc, w);
}

void ClassicStyle::drawItemText(QPainter* p, const QRect& r, int flags, const QPalette& pal, bool enabled,
                                const QString& text, QPalette::ColorRole role) const {
  if (enabled || text.isEmpty()) {
    QProxyStyle::drawItemText(p, r, flags, pal, enabled, text, role);
    return;
  }
  const QColor ground =
      pal.color(QPalette::Active, role == QPalette::ButtonText ? QPalette::Button : QPalette::Window);
  const Engraving e = engravingOn(ground);
  p->save();
  // The relief goes down first, so that the ink covers it where the two overlap.
  p->setPen(e.relief);
  p->drawText(r.translated(1, 1), flags, text);
  p->setPen(e.ink);
  p->drawText(r, flags, text);
  p->restore();
}

void useClassicLook() {
  auto* style = new ClassicStyle;
  // The application takes ownership of the style, so it is not deleted here.
  QApplication::setStyle(style);
  QApplication::setPalette(style->standardPalette());
}

void startQtWithSocketUpdates(const std::function<void()>& startQt) {
  // A variable set to an empty value counts as set too, and is then neither changed nor removed.
  const bool ask = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  if (ask) qputenv("QT_XCB_NO_MITSHM", "1");
  startQt();
  if (ask) qunsetenv("QT_XCB_NO_MITSHM");
}

Engraving engravingOn(const QColor& ground) {
  // Perceived brightness from 0 to 1. The face (212, 208, 200) gives about 0.82, so its ink is
  // half as bright, about (106, 104, 100), with white relief. Black gives 0, so its ink is mid
  // grey and its relief stays black.
  const double light = 0.299 * ground.redF() + 0.587 * ground.greenF() + 0.114 * ground.blueF();
  if (light >= 0.5) return {mix(ground, Qt::black, 0.5), kHighlight};
  return {mix(ground, Qt::white, 0.5), mix(ground, Qt::black, 0.6)};
}

void drawSunkenEdge(QPainter& p, const QRect& r) {
  // Below 4 pixels the two rings no longer fit beside each other, and the strip lengths would
  // reach zero or less.
  if (r.width() < 4 || r.height() < 4) return;
  // Filled strips rather than lines: every moving token repaints its
  // number box on every tick.
  const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
  // The strips meet without overlapping, so no pixel is filled twice. In a 10 by 8 box the top
  // strip covers x 0 to 8, and the white right strip takes the corner at x 9.
  p.fillRect(x, y, w - 1, 1, kShadow);
  p.fillRect(x, y + 1, 1, h - 2, kShadow);
  p.fillRect(x + 1, y + 1, w - 3, 1, kDarkShadow);
  p.fillRect(x + 1, y + 2, 1, h - 4, kDarkShadow);
  p.fillRect(x + 1, y + h - 2, w - 2, 1, kFace);
  p.fillRect(x + w - 2, y + 1, 1, h - 3, kFace);
  p.fillRect(x, y + h - 1, w, 1, kHighlight);
  p.fillRect(x + w - 1, y, 1, h - 1, kHighlight);
}

}  // namespace view

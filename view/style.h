// The look of a classic desktop: square controls with 3-D bevels in the
// system's grey edges around each control's own colour, sunken white
// boxes, dithered scroll-bar tracks with square thumbs, and disabled
// captions engraved into their ground.
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>
#include <functional>

namespace view {

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle();

  QPalette standardPalette() const override;

  int pixelMetric(PixelMetric m, const QStyleOption* opt = nullptr,
                  const QWidget* w = nullptr) const override;
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w = nullptr) const override;
  void drawItemText(QPainter* p, const QRect& r, int flags, const QPalette& pal, bool enabled,
                    const QString& text, QPalette::ColorRole role = QPalette::NoRole) const override;
};

// Sets this style and its palette for the whole program.
void useClassicLook();

// Runs startQt, which makes the program's QApplication, asking Qt to send
// frames down the X display's socket: a frame changes a few small patches,
// and those cost less so than through shared memory, where painting over
// the last frame's patch must first wait for the server to have read it.
// A setting of the user's own is kept, and once Qt has read it the
// environment is as it was, so a program the game starts (a browser)
// inherits nothing.
void startQtWithSocketUpdates(const std::function<void()>& startQt);

// The ink of a disabled caption on a ground of this colour, and the light
// (or, on a dark ground, the shadow) set one pixel below and right of it:
// grey on the usual grey face, a darker or lighter shade of a coloured one
// so that the caption still reads.
struct Engraving {
  QColor ink, relief;
};
Engraving engravingOn(const QColor& ground);

// The classic 2-pixel sunken edge (grey and dark grey above and left,
// white and face grey below and right), drawn inside r.
void drawSunkenEdge(QPainter& p, const QRect& r);

}  // namespace view

// Painters of the individual pictures, shared between the drawing files.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>

#include "toolkit/control.h"

namespace assets::draw {

QImage pitch();
QImage ball();
QImage goalNet(bool right);
QImage flag(bool firstPhase);

// A die showing n pips (1..6) on its upper face, seen from above in the
// tumble that `pose` (1..6) picks; or, for n = 0, the question mark on the
// face towards the viewer, the cube standing square to the viewer when
// `upright`, else tumbled.
QImage die(int n, int pose, bool upright, QColor ground, bool frame);

QImage titleBanner();
QImage webBanner();
QImage zelvaneAdvert();
QImage simulatorAdvert();

// The white football with curved seams, on a transparent ground.
QImage football(int size);

// A custom cursor's shape, 32 x 32 on a transparent ground; null for the
// desktop's standard shapes.
QImage cursorShape(toolkit::Cursor c);

// A text outline in the given family, scaled so that its ink fits `box`
// (keeping the proportions, though letting it widen by up to `stretch`).
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box, double stretch = 1.0);

// Glossy, bevelled lettering: drop shadow, dark outline, a vertical
// gradient from `light` over `mid` to `dark`, and a shine on the upper half
// (`shine` scales its strength). `img` is a 32-bit picture. It is painted in
// `strips` side by side (0: as many as suit its width), which come out
// pixel for pixel as one would.
void paintGlossy(QImage& img, const QPainterPath& path, QColor light, QColor mid, QColor dark, QColor outline,
                 double outlineWidth, QPointF shadowOffset, double shine = 1.0, int strips = 0);

}  // namespace assets::draw

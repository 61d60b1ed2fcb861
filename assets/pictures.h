// The pictures, cursors and icon of the windows, drawn by our own code.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

#include "assets/ids.h"
#include "toolkit/control.h"

namespace assets {

// Drawn once at its own pixel size and kept; NoPicture (or an unknown id)
// gives a null image. The banners and adverts carry lettering and so need
// a QGuiApplication to exist when they are first asked for.
const QImage& picture(int id);

// The custom shapes are drawn 32 x 32 on a transparent ground; the rest
// are the desktop's standard shapes.
QCursor cursor(toolkit::Cursor c);

// The drawn image behind a custom cursor (null for a standard shape), and
// its hot spot.
QImage cursorImage(toolkit::Cursor c);
QPoint cursorHotSpot(toolkit::Cursor c);

// The football at 16, 32, 48 and 128 pixels.
QIcon appIcon();

}  // namespace assets

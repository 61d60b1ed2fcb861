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
// a QGuiApplication to exist when they are first asked for. Ask from the
// GUI thread only.
const QImage& picture(int id);

// Starts drawing, on the shared thread pool, every picture, icon size and
// cursor shape that the main window's first frame shows, so that they are
// ready, or nearly, when it asks for them; it waits only for one still
// being drawn. Only the pictures set pixel by pixel may be drawn before
// there is a QGuiApplication, those drawn with a painter after: call this
// before the application starts and again once it has.
void drawAhead();

// Starts drawing the pictures not needed until later (the dice faces, the
// second flag phase, the promotional window's adverts), so that no click
// waits for them.
void drawTheRest();

// Calls off the drawings not yet begun and waits for those that have;
// call it before the QGuiApplication goes.
void finishDrawing();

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

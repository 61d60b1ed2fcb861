// Whether what a window shows is up to date: the controls whose pixels on
// screen differ from what their widgets draw now.
#pragma once

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <string>

#include "toolkit/form.h"
#include "toolkit/platform.h"
#include "view/formwindow.h"

// One beat of the real window: its ticks, then what they changed is shown
// and painted before the next beat.
inline void playBeat(toolkit::TestPlatform& platform, view::FormWindow& win) {
  platform.advance(15);
  win.sync();
  QApplication::processEvents();
}

// Empty when the screen is up to date, once what is pending has been
// painted. On the offscreen platform a grab of the window reads its backing
// store, while the widget's own grab paints anew.
inline std::string staleOnScreen(view::FormWindow& win, const toolkit::Form& form) {
  win.sync();
  // A repaint asked for while the events are handled waits for the next
  // round of them.
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  const QImage shown = win.screen()->grabWindow(win.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage fresh = win.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown == fresh) return "";
  std::string stale = "stale:";
  for (const auto& c : form.controls()) {
    const QWidget* w = win.widgetOf(*c);
    if (!w || !w->isVisible()) continue;
    const QRect r(w->mapTo(&win, QPoint()), w->size());
    if (shown.copy(r) != fresh.copy(r))
      stale += " " + c->name() + "(" + std::to_string(c->index()) + ") \"" + c->text() + "\"";
  }
  return stale;
}

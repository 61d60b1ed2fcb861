// Counts the paint events each widget receives while it is installed on the
// application, to show what a change repaints and what it leaves alone.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <map>

struct PaintLog : QObject {
  std::map<QObject*, int> seen;
  void start() { qApp->installEventFilter(this); }
  void stop() { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++seen[o];
    return false;
  }
};

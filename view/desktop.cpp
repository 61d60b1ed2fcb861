#include "view/desktop.h"

#include <QCoreApplication>
#include <QTimer>

namespace view {

Desktop::Desktop(toolkit::Platform& platform, std::unique_ptr<PumpClock> clock)
    : platform_(platform),
      pump_(
          platform.scheduler(),
          [this] {
            if (afterTicks) afterTicks();
            syncAll();
          },
          std::move(clock)) {
  platform_.onShowForm = [this](toolkit::Form& f) { show(f); };
  platform_.onUnloadForm = [this](toolkit::Form& f) { unloaded(f); };
  platform_.onEnd = [this] {
    for (auto& [form, w] : windows_) w->hide();
    QCoreApplication::quit();
  };
}

Desktop::~Desktop() {
  platform_.onShowForm = nullptr;
  platform_.onUnloadForm = nullptr;
  platform_.onEnd = nullptr;
  closeAll();
}

FormWindow* Desktop::windowOf(const toolkit::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

FormWindow& Desktop::show(toolkit::Form& form) {
  if (FormWindow* w = windowOf(form)) {
    w->raise();
    w->activateWindow();
    return *w;
  }
  auto* w = new FormWindow(form);
  w->beforeInput = [this] { pump_.catchUp(); };
  w->afterInput = [this] { afterInput(); };
  windows_[&form] = w;
  w->present();
  w->activateWindow();
  // Shown is activated: the form's own handler runs once, now.
  w->act([&form] { form.activate(); });
  return *w;
}

void Desktop::syncAll() {
  for (auto& [form, w] : windows_) w->sync();
}

void Desktop::afterInput() {
  syncAll();
  pump_.reschedule();
}

void Desktop::unloaded(toolkit::Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  FormWindow* w = it->second;
  windows_.erase(it);
  w->hide();
  // The window may be in the middle of delivering the click that unloaded
  // it; it goes when that is over.
  w->deleteLater();
  retired_.emplace_back(w);
  // With the last form gone the program ends, unless the same handler
  // shows another form before it returns.
  QTimer::singleShot(0, this, [this] {
    if (windows_.empty()) QCoreApplication::quit();
  });
}

void Desktop::closeAll() {
  for (auto& [form, w] : windows_) delete w;
  windows_.clear();
  for (auto& w : retired_) delete w.data();
  retired_.clear();
}

}  // namespace view

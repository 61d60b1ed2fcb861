// The forms of one program on the Qt desktop: a window for each shown
// form, the real-time pump for the platform's timers, and the platform's
// hooks for showing and unloading forms and for ending the program.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "toolkit/platform.h"
#include "view/formwindow.h"
#include "view/pump.h"

namespace view {

class Desktop : public QObject {
 public:
  // Without a clock the pump runs on the steady clock.
  explicit Desktop(toolkit::Platform& platform, std::unique_ptr<PumpClock> clock = nullptr);
  ~Desktop() override;

  // Creates the form's window if it has none, shows it and activates the
  // form (the platform's onShowForm lands here).
  FormWindow& show(toolkit::Form& form);
  FormWindow* windowOf(const toolkit::Form& form) const;
  // Brings every window up to date with its form.
  void syncAll();
  // Destroys every window; call it before the forms go.
  void closeAll();
  Pump& pump() { return pump_; }
  // Runs after every batch of the pump's ticks, before the windows are
  // brought up to date; a driver that plays by itself acts here, so it
  // adds no wake-ups of its own.
  std::function<void()> afterTicks;

 private:
  void unloaded(toolkit::Form& form);
  void afterInput();

  toolkit::Platform& platform_;
  Pump pump_;
  std::map<const toolkit::Form*, FormWindow*> windows_;
  std::vector<QPointer<FormWindow>> retired_;
};

}  // namespace view

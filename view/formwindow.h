// The generic binder: one top-level Qt window that mirrors any toolkit
// form, control by control, and hands mouse, keys, text edits, scroll
// moves and focus back to the model. It knows no game names.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <functional>
#include <unordered_map>
#include <vector>

#include "toolkit/form.h"

namespace view {

class Bound;

// Twips to whole pixels, rounded as the desktop does, and kept within a
// range Qt can lay out whatever a program writes.
int pixels(float twips);
QRect pixelRect(const toolkit::Control& c);

QColor qColor(toolkit::Color c);

// The Qt font for a control's font; an empty family or a zero size takes
// the form's. Families that Debian does not ship are mapped to close ones,
// and the size is set in pixels at 96 to the inch, the scale the layout
// was drawn at, so the text fits the same whatever the screen's DPI.
QFont qtFont(const toolkit::Font& font, const toolkit::Font& formFont);

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(toolkit::Form& form, QWidget* parent = nullptr);
  ~FormWindow() override;

  toolkit::Form& form() const { return form_; }

  // Brings the widgets of every control that changed since the last sync
  // up to date, and mirrors the model's focus. Returns how many controls
  // were looked at.
  int sync();
  // Sizes and places the window (at the form's position, or in the middle
  // of its screen) and shows it.
  void present();

  QWidget* widgetOf(const toolkit::Control& c) const;

  // Runs after every piece of input the model has seen; by default it
  // syncs this window. The desktop widens it to every window and the pump.
  std::function<void()> beforeInput;
  std::function<void()> afterInput;

  // For the widgets: input that reaches the model. A handler that fails
  // is reported and the program goes on, as it would after any other
  // input; then the windows are brought up to date.
  void act(const std::function<void()>& toModel);
  void inputDone();
  void userFocus(toolkit::Control& c, Qt::FocusReason reason);
  bool syncing() const { return syncing_; }
  // A picture box or frame was enabled or disabled: what it holds is
  // freed or blocked at the end of the sync.
  void containerEnabledChanged() { containersChanged_ = true; }
  // The controls' cursors and the window's icon wait until the window has
  // first been drawn: they show only under the pointer or on the desktop's
  // task bar, and their pictures may still be being drawn while the window
  // comes up.
  bool cursorsHeld() const { return cursorsHeld_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void build(toolkit::Control& c);
  void restack(const toolkit::Control* container);
  void applyWindow();
  void applyBlocked();
  void afterFirstFrame();

  toolkit::Form& form_;
  // In the order the controls were laid out; the widgets belong to their
  // Qt parents.
  std::vector<Bound*> bound_;
  std::unordered_map<const toolkit::Control*, Bound*> byControl_;
  std::unordered_map<const QObject*, Bound*> byWidget_;
  // A container's Enabled changed: what it holds is blocked or freed.
  bool containersChanged_ = true;
  const toolkit::Control* mirroredFocus_ = nullptr;
  bool syncing_ = false;
  bool backgroundPressed_ = false;
  bool cursorsHeld_ = true;
  bool cursorsReleasing_ = false;
  QRect appliedRect_;
  toolkit::Color appliedBack_{-1, -1, -1};
};

}  // namespace view

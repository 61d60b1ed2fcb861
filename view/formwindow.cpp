#include "view/formwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "assets/pictures.h"
#include "view/style.h"
#include "view/widgets.h"

namespace view {

using toolkit::Control;
using toolkit::Kind;

int pixels(float twips) {
  if (!std::isfinite(twips)) return 0;
  const double px = std::clamp(double(twips) / 15.0, -1e6, 1e6);
  return qRound(px);
}

QRect pixelRect(const Control& c) {
  return QRect(pixels(c.left()), pixels(c.top()), std::max(0, pixels(c.width())),
               std::max(0, pixels(c.height())));
}

QColor qColor(toolkit::Color c) {
  return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

QFont qtFont(const toolkit::Font& font, const toolkit::Font& formFont) {
  const bool inherit = font.family.empty() && font.size <= 0;
  std::string family = font.family.empty() ? formFont.family : font.family;
  const float size = font.size > 0 ? font.size : formFont.size;
  const bool bold = inherit ? formFont.bold : font.bold;
  // Georgia and the old bitmap serif are not on a Debian desktop; DejaVu
  // Serif Condensed is, and comes close to Georgia's width, so captions
  // such as "<AI spd" fit their boxes.
  if (family == "Georgia" || family == "MS Serif") family = "DejaVu Serif Condensed";
  if (family == "MS Sans Serif") family = "DejaVu Sans";
  QFont f(family.empty() ? QString("DejaVu Sans") : QString::fromStdString(family));
  f.setPixelSize(std::max(1, qRound(double(size > 0 ? size : 8.25f) * 96.0 / 72.0)));
  f.setWeight(bold ? QFont::Bold : QFont::Normal);
  f.setItalic(false);
  return f;
}

namespace {

// Sees every key press before any widget does, so that a form with key
// preview gets each typed character first and may change or swallow it.
class KeyRouter : public QObject {
 public:
  static void install() {
    static KeyRouter* router = nullptr;
    if (router) return;
    router = new KeyRouter(qApp);
    qApp->installEventFilter(router);
  }

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress || injecting_) return false;
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w) return false;
    // A key travels from the focused widget up to its parents when it is
    // not taken; only its first stop counts.
    QWidget* focus = QApplication::focusWidget();
    if (focus ? w != focus : !w->isWindow()) return false;
    auto* win = qobject_cast<FormWindow*>(w->window());
    if (!win) return false;
    auto* key = static_cast<QKeyEvent*>(ev);
    const QString text = key->text();
    if (text.isEmpty()) return false;
    const char16_t ch = text.at(0).unicode();
    // Tab moves the focus and Delete edits; neither is a typed character.
    if (ch == u'\t' || ch == 0x7f) return false;
    // The model speaks single-byte character codes; a character beyond
    // them reaches the preview as "?" and, if let through, is inserted as
    // typed.
    const int code = ch < 256 ? int(ch) : int('?');
    int left = code;
    win->act([&] { left = win->form().previewKey(code); });
    if (left == code) return false;
    if (left != 0) {
      // The preview changed the character: the widget gets the new one.
      const int qtKey = left == 8 ? Qt::Key_Backspace : left == 13 ? Qt::Key_Return : Qt::Key_unknown;
      QKeyEvent changed(QEvent::KeyPress, qtKey, key->modifiers(), QString(QChar(char16_t(left))));
      injecting_ = true;
      QCoreApplication::sendEvent(obj, &changed);
      injecting_ = false;
    }
    return true;
  }

 private:
  using QObject::QObject;
  bool injecting_ = false;
};

}  // namespace

FormWindow::FormWindow(toolkit::Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  KeyRouter::install();
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAutoFillBackground(true);
  setFont(qtFont(form_.font, form_.font));
  // A form is drawn without a caption bar, so its caption is never seen
  // on it; what a task bar or a window switcher shows is the program's name.
  setWindowTitle(QApplication::applicationName());
  applyWindow();

  for (const auto& c : form_.controls()) build(*c);
  restack(nullptr);
  for (Bound* b : bound_)
    if (b->control().kind() == Kind::PictureBox || b->control().kind() == Kind::Frame) restack(&b->control());

  // The game asks for the window to be drawn now, in the middle of its
  // handler: what changed is painted at once, and only that.
  form_.onRefresh = [this] {
    sync();
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
  };
  sync();
}

FormWindow::~FormWindow() { form_.onRefresh = nullptr; }

void FormWindow::build(Control& c) {
  if (byControl_.count(&c)) return;
  QWidget* parent = this;
  if (Control* box = c.container()) {
    build(*box);
    parent = &byControl_.at(box)->widget();
  }
  Bound* b = Bound::create(c, *this, parent);
  byControl_[&c] = b;
  byWidget_[&b->widget()] = b;
  bound_.push_back(b);
}

QWidget* FormWindow::widgetOf(const Control& c) const {
  auto it = byControl_.find(&c);
  return it == byControl_.end() ? nullptr : &it->second->widget();
}

void FormWindow::applyWindow() {
  if (form_.backColor == appliedBack_) return;
  appliedBack_ = form_.backColor;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, qColor(form_.backColor));
  setPalette(pal);
}

// Controls nearer the front are raised last; a tie keeps the order in
// which they were laid out.
void FormWindow::restack(const Control* container) {
  std::vector<Bound*> kids;
  for (Bound* b : bound_)
    if (b->control().container() == container) kids.push_back(b);
  std::stable_sort(kids.begin(), kids.end(),
                   [](Bound* a, Bound* b) { return a->control().zOrder() > b->control().zOrder(); });
  for (Bound* b : kids) b->widget().raise();
}

void FormWindow::applyBlocked() {
  containersChanged_ = false;
  QWidget* focus = focusWidget();
  for (Bound* b : bound_) {
    bool blocked = false;
    for (const Control* box = b->control().container(); box && !blocked; box = box->container())
      blocked = !byControl_.at(box)->shownEnabled();
    if (blocked == b->blocked()) continue;
    b->setBlocked(blocked);
    // Only a blocked widget's events are looked at.
    if (blocked)
      b->widget().installEventFilter(this);
    else
      b->widget().removeEventFilter(this);
    // The keyboard leaves a control that its container now blocks, as it
    // would leave a control that was disabled itself.
    QWidget* w = &b->widget();
    if (blocked && focus && (focus == w || w->isAncestorOf(focus))) {
      focusNextPrevChild(true);
      if (focusWidget() == focus) focus->clearFocus();
      focus = focusWidget();
    }
  }
}

bool FormWindow::eventFilter(QObject* obj, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu: {
      // Taken here, so that it goes to nobody: not to the control, nor to
      // the container or the window behind it.
      auto it = byWidget_.find(obj);
      if (it != byWidget_.end() && it->second->blocked()) return true;
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(obj, e);
}

int FormWindow::sync() {
  if (syncing_) return 0;
  syncing_ = true;
  applyWindow();
  const std::vector<Control*> dirty = form_.takeDirty();
  std::vector<const Control*> restacks;
  for (Control* c : dirty) {
    auto it = byControl_.find(c);
    if (it == byControl_.end()) continue;
    {
      const QSignalBlocker quiet(&it->second->widget());
      it->second->apply();
    }
    if (it->second->takeZMove()) {
      if (std::find(restacks.begin(), restacks.end(), c->container()) == restacks.end())
        restacks.push_back(c->container());
    }
  }
  for (const Control* box : restacks) restack(box);
  if (containersChanged_) applyBlocked();

  const Control* focus = form_.focused();
  if (focus != mirroredFocus_) {
    mirroredFocus_ = focus;
    auto it = focus ? byControl_.find(focus) : byControl_.end();
    if (it != byControl_.end() && !it->second->blocked()) it->second->widget().setFocus(Qt::OtherFocusReason);
  }
  syncing_ = false;
  return int(dirty.size());
}

void FormWindow::present() {
  setFixedSize(std::max(1, pixels(form_.width)), std::max(1, pixels(form_.height)));
  QPoint at(pixels(form_.left), pixels(form_.top));
  if (form_.centred) {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
      const QRect area = s->geometry();
      at = area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
  }
  move(at);
  sync();
  show();
}

void FormWindow::act(const std::function<void()>& toModel) {
  if (beforeInput) beforeInput();
  try {
    toModel();
  } catch (const std::exception& e) {
    qWarning("brellow: a handler of %s failed: %s", form_.name().c_str(), e.what());
  }
  inputDone();
}

void FormWindow::inputDone() {
  if (afterInput)
    afterInput();
  else
    sync();
}

void FormWindow::userFocus(Control& c, Qt::FocusReason reason) {
  if (syncing_) return;
  // Focus that Qt hands back on activation, or that the sync itself set,
  // is not the user's choice.
  if (reason != Qt::MouseFocusReason && reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
      reason != Qt::ShortcutFocusReason)
    return;
  mirroredFocus_ = &c;
  act([&] { form_.setFocused(&c); });
}

void FormWindow::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  if (!cursorsHeld_ || cursorsReleasing_) return;
  // After this frame is on the screen, not inside it.
  cursorsReleasing_ = true;
  QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
}

void FormWindow::afterFirstFrame() {
  cursorsHeld_ = false;
  for (Bound* b : bound_) b->releaseCursor();
  // The icon is the desktop's to show, in a task bar, never in the frame.
  if (form_.icon) setWindowIcon(assets::appIcon());
}

void FormWindow::mousePressEvent(QMouseEvent* e) { backgroundPressed_ = e->button() == Qt::LeftButton; }

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !backgroundPressed_) return;
  backgroundPressed_ = false;
  if (!rect().contains(e->position().toPoint())) return;
  act([this] { form_.backgroundClick(); });
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // Closed by the desktop (a window manager's close): the form unloads as
  // if the program had done it.
  if (e->spontaneous() && form_.loaded()) form_.unload();
  e->accept();
}

}  // namespace view

#include "view/formwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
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

QColor qColor(toolkit::Color c) {
  return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

Qt::Alignment qtAlign(toolkit::Align a) {
  switch (a) {
    case toolkit::Align::Right:
      return Qt::AlignRight;
    case toolkit::Align::Center:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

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

// What a widget last showed, so that a sync touches only what moved.
struct FormWindow::Binding {
  Control* c = nullptr;
  QWidget* w = nullptr;
  Surface* surface = nullptr;
  TextBox* textBox = nullptr;
  Button* button = nullptr;
  CheckBox* checkBox = nullptr;
  OptionButton* option = nullptr;
  ScrollBar* scroll = nullptr;
  bool fresh = true;
  // Inside a disabled container: no mouse and no keyboard reach it.
  bool blocked = false;

  QRect rect;
  bool visible = false, enabled = false;
  toolkit::Color back{}, fore{};
  bool hasBack = false, hasFore = false, transparent = false;
  std::string text, toolTip;
  int picture = 0, value = 0, min = 0, max = 0, small = 0, large = 0;
  toolkit::Font font;
  toolkit::Align align{};
  toolkit::Border border{};
  bool locked = false, tabStop = false, wordWrap = false, boxRight = false;
  int maxLength = 0, z = 0;
  toolkit::Cursor cursor{};
};

FormWindow::FormWindow(toolkit::Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  KeyRouter::install();
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAutoFillBackground(true);
  setFont(qtFont(form_.font, form_.font));
  setWindowTitle(QString::fromStdString(form_.caption));
  if (form_.icon) setWindowIcon(assets::appIcon());
  applyWindow();

  for (const auto& c : form_.controls()) build(*c);
  restack(nullptr);
  for (const auto& b : bindings_)
    if (b->c->kind() == Kind::PictureBox || b->c->kind() == Kind::Frame) restack(b->c);

  form_.onRefresh = [this] {
    sync();
    repaint();
  };
  sync();
}

FormWindow::~FormWindow() { form_.onRefresh = nullptr; }

void FormWindow::build(Control& c) {
  if (byControl_.count(&c)) return;
  QWidget* parent = this;
  if (Control* box = c.container()) {
    build(*box);
    parent = byControl_.at(box)->w;
  }
  auto b = std::make_unique<Binding>();
  b->c = &c;
  b->z = c.zOrder();
  switch (c.kind()) {
    case Kind::TextBox:
      b->w = b->textBox = new TextBox(c, *this, parent);
      break;
    case Kind::CommandButton:
      b->w = b->button = new Button(c, *this, parent);
      break;
    case Kind::CheckBox:
      if (c.graphical()) {
        b->w = b->button = new Button(c, *this, parent);
        b->button->setCheckable(true);
      } else {
        b->w = b->checkBox = new CheckBox(c, *this, parent);
      }
      break;
    case Kind::OptionButton:
      b->w = b->option = new OptionButton(c, *this, parent);
      break;
    case Kind::HScrollBar:
      b->w = b->scroll = new ScrollBar(c, *this, parent);
      break;
    case Kind::PictureBox:
    case Kind::Frame:
    case Kind::Label:
      b->w = b->surface = new Surface(c, *this, parent);
      break;
  }
  b->w->installEventFilter(this);
  byControl_[&c] = b.get();
  byWidget_[b->w] = b.get();
  bindings_.push_back(std::move(b));
}

QWidget* FormWindow::widgetOf(const Control& c) const {
  auto it = byControl_.find(&c);
  return it == byControl_.end() ? nullptr : it->second->w;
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
  std::vector<Binding*> kids;
  for (const auto& b : bindings_)
    if (b->c->container() == container) kids.push_back(b.get());
  std::stable_sort(kids.begin(), kids.end(),
                   [](Binding* a, Binding* b) { return a->c->zOrder() > b->c->zOrder(); });
  for (Binding* b : kids) b->w->raise();
}

void FormWindow::apply(Binding& b) {
  const Control& c = *b.c;
  QWidget* w = b.w;
  const bool all = b.fresh;
  b.fresh = false;
  auto changed = [all](auto& last, const auto& now) {
    if (!all && last == now) return false;
    last = now;
    return true;
  };

  const bool newRect = changed(b.rect, pixelRect(c));
  if (newRect) w->setGeometry(b.rect);
  if (changed(b.enabled, c.enabled())) {
    // Qt greys all that a disabled widget holds; a disabled picture box or
    // frame only keeps the mouse and the keyboard from its contents, so its
    // widget stays enabled and the contents are blocked instead.
    if (b.surface) {
      b.surface->enabled = b.enabled;
      containersChanged_ = true;
      if (!all) b.surface->update();
    } else {
      w->setEnabled(b.enabled);
    }
  }

  bool colours = false;
  colours |= changed(b.hasBack, c.hasBackColor());
  colours |= changed(b.back, c.backColor());
  colours |= changed(b.hasFore, c.hasForeColor());
  colours |= changed(b.fore, c.foreColor());
  colours |= changed(b.transparent, c.transparent());
  if (colours) {
    // Start from the kind's own look so that a colour the control does not
    // state stays the desktop's.
    QPalette pal = QApplication::palette(w);
    QPalette::ColorRole backRole = QPalette::Window, foreRole = QPalette::WindowText;
    if (b.textBox) backRole = QPalette::Base, foreRole = QPalette::Text;
    if (b.button) backRole = QPalette::Button, foreRole = QPalette::ButtonText;
    if (b.hasBack) {
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, backRole, qColor(b.back));
    } else if (b.surface) {
      pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    }
    if (b.hasFore) {
      for (auto group : {QPalette::Active, QPalette::Inactive}) pal.setColor(group, foreRole, qColor(b.fore));
    }
    // The style engraves a disabled caption of a button, check box or option
    // into its ground; a disabled text box shows its text in that ink alone.
    if (b.textBox) pal.setColor(QPalette::Disabled, foreRole, engravingOn(pal.color(backRole)).ink);
    w->setPalette(pal);
    if (b.surface) w->setAutoFillBackground(!(c.kind() == Kind::Label && b.transparent));
    if (b.checkBox || b.option) {
      // Buttons paint their ground in the button colour; a box or an option
      // shows its control's back colour, or its container through it.
      w->setBackgroundRole(QPalette::Window);
      w->setAutoFillBackground(b.hasBack);
    }
  }

  const bool newFont = changed(b.font, c.font());
  if (newFont) {
    if (b.textBox)
      b.textBox->setModelFont(qtFont(b.font, form_.font));
    else
      w->setFont(qtFont(b.font, form_.font));
  }
  if (changed(b.toolTip, c.toolTip())) w->setToolTip(QString::fromStdString(b.toolTip));
  if (changed(b.cursor, c.cursor())) {
    if (b.cursor == toolkit::Cursor::Default)
      w->unsetCursor();
    else
      w->setCursor(cursorOf(b.cursor));
  }
  // A locked box is left out of the keyboard's round as well: Qt hands the
  // focus of a control that hides to the next one in that round, and a
  // box the player cannot edit should not take it so.
  const bool newTabStop = changed(b.tabStop, c.tabStop());
  const bool newLocked = changed(b.locked, c.locked());
  if ((newTabStop || newLocked) && !b.surface) w->setFocusPolicy(focusPolicyOf(b));

  const bool newText = changed(b.text, c.text());
  const bool newAlign = changed(b.align, c.alignment());
  const bool newPicture = changed(b.picture, c.picture());
  const bool newBorder = changed(b.border, c.border());
  const bool newValue = changed(b.value, c.value());

  if (b.surface) {
    Surface& s = *b.surface;
    bool repaint = newPicture || newBorder || newAlign;
    s.picture = b.picture;
    s.border = b.border;
    s.align = qtAlign(b.align);
    if (c.kind() == Kind::Label) {
      repaint |= changed(b.wordWrap, c.wordWrap());
      repaint |= newText;
      s.text = QString::fromStdString(b.text);
      s.wrap = b.wordWrap;
    }
    if (repaint && !all) s.update();
  } else if (b.textBox) {
    TextBox& t = *b.textBox;
    if (newText) {
      const QString s = QString::fromStdString(b.text);
      // Rewriting the same text would throw the caret to the end.
      if (t.text() != s) t.setText(s);
    }
    if (newAlign) t.setAlignment(qtAlign(b.align) | Qt::AlignTop);
    if (newBorder) t.setBorder(b.border);
    if (newLocked) t.setReadOnly(b.locked);
    if (changed(b.maxLength, c.maxLength())) t.setMaxLength(b.maxLength > 0 ? b.maxLength : 32767);
    if (newText || newFont || newRect || newBorder) t.fit();
  } else if (b.button) {
    Button& btn = *b.button;
    if (newText) btn.setText(QString::fromStdString(b.text));
    if (newValue && btn.isCheckable()) btn.setChecked(b.value != 0);
    if (newPicture) {
      btn.picture = b.picture;
      if (!all) btn.update();
    }
  } else if (b.checkBox) {
    if (newText) b.checkBox->setText(QString::fromStdString(b.text));
    if (newValue) b.checkBox->setChecked(b.value != 0);
    if (changed(b.boxRight, c.boxRight())) {
      b.checkBox->boxRight = b.boxRight;
      b.checkBox->update();
    }
  } else if (b.option) {
    if (newText) b.option->setText(QString::fromStdString(b.text));
    if (newValue) b.option->setChecked(b.value != 0);
    if (changed(b.boxRight, c.boxRight())) {
      b.option->boxRight = b.boxRight;
      b.option->update();
    }
  } else if (b.scroll) {
    bool range = changed(b.min, c.min());
    range |= changed(b.max, c.max());
    range |= changed(b.small, c.smallChange());
    range |= changed(b.large, c.largeChange());
    if (range) {
      b.scroll->setRange(std::min(b.min, b.max), std::max(b.min, b.max));
      b.scroll->setSingleStep(b.small);
      b.scroll->setPageStep(b.large);
    }
    if (newValue || range) b.scroll->setValue(b.value);
  }

  // Shown last, so a control appears with its new look at once.
  if (changed(b.visible, c.visible())) w->setVisible(b.visible);
}

Qt::FocusPolicy FormWindow::focusPolicyOf(const Binding& b) const {
  if (b.surface || b.blocked) return Qt::NoFocus;
  return b.tabStop && !(b.textBox && b.locked) ? Qt::StrongFocus : Qt::ClickFocus;
}

void FormWindow::applyBlocked() {
  containersChanged_ = false;
  QWidget* focus = focusWidget();
  for (const auto& b : bindings_) {
    bool blocked = false;
    for (const Control* box = b->c->container(); box && !blocked; box = box->container())
      blocked = !byControl_.at(box)->enabled;
    if (blocked == b->blocked) continue;
    b->blocked = blocked;
    b->w->setFocusPolicy(focusPolicyOf(*b));
    // The keyboard leaves a control that its container now blocks, as it
    // would leave a control that was disabled itself.
    if (blocked && focus && (focus == b->w || b->w->isAncestorOf(focus))) {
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
      if (it != byWidget_.end() && it->second->blocked) return true;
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
    Binding& b = *it->second;
    {
      const QSignalBlocker quiet(b.w);
      apply(b);
    }
    if (b.z != c->zOrder()) {
      b.z = c->zOrder();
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
    if (it != byControl_.end() && !it->second->blocked) it->second->w->setFocus(Qt::OtherFocusReason);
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

#include "view/services.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace view {

namespace {

// Qt's box wraps every line wider than 500 pixels. The desktop's box grows
// to its longest line instead, so a text laid out line by line keeps its
// lines; only a line wider than the widest box that fits the screen wraps.
void keepLines(QMessageBox& box, const QString& body) {
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (!label) return;
  const QFontMetrics fm(label->font());
  int longest = 0;
  for (const QString& line : body.split(QChar(10))) longest = std::max(longest, fm.horizontalAdvance(line));
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The widest Qt lets a message box grow on this screen.
  const int screenWidth = screen->availableGeometry().width();
  const int widest = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
  label->setMinimumWidth(longest + 1);
  box.layout()->activate();
  const int over = box.layout()->totalMinimumSize().width() - widest;
  if (over > 0) label->setMinimumWidth(std::max(1, longest + 1 - over));
}

}  // namespace

std::unique_ptr<QMessageBox> QtMessageBox::build(const std::string& text, const std::string& title,
                                                 int style) {
  QString body = QString::fromStdString(text);
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  body.replace(QChar(13), QChar(10));
  auto box = std::make_unique<QMessageBox>();
  box->setTextFormat(Qt::PlainText);
  box->setText(body);
  box->setWindowTitle(QString::fromStdString(title));
  switch (style & 0x70) {
    case 16:
      box->setIcon(QMessageBox::Critical);
      break;
    case 32:
      box->setIcon(QMessageBox::Question);
      break;
    case 48:
      box->setIcon(QMessageBox::Warning);
      break;
    case 64:
      box->setIcon(QMessageBox::Information);
      break;
    default:
      box->setIcon(QMessageBox::NoIcon);
      break;
  }
  box->setStandardButtons(QMessageBox::Ok);
  box->setDefaultButton(QMessageBox::Ok);
  keepLines(*box, body);
  return box;
}

void QtMessageBox::show(const std::string& text, const std::string& title, int style) {
  auto box = build(text, title, style);
  box->exec();
}

bool QtProgramStart::start(const std::string& program, const std::vector<std::string>& args,
                           std::function<void()> failedLater) {
  if (program.empty()) return false;
  QStringList list;
  for (const auto& a : args) list << QString::fromStdString(a);
  // Not detached: the launcher's exit code is the only word that it found
  // no browser. The process object is never deleted while it runs, so
  // leaving the game does not end what it started.
  auto* p = new QProcess;
  p->setProcessChannelMode(QProcess::ForwardedChannels);
  p->start(QString::fromStdString(program), list);
  if (!p->waitForStarted(3000)) {
    delete p;
    return false;
  }
  QObject::connect(p, &QProcess::finished, p, [p, failedLater](int code, QProcess::ExitStatus status) {
    p->deleteLater();
    if ((code != 0 || status != QProcess::NormalExit) && failedLater) failedLater();
  });
  return true;
}

}  // namespace view

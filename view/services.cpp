#include "view/services.h"

#include <QProcess>
#include <QStringList>

namespace view {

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

#include "promo/links.h"

#include "game/mavo.h"

namespace promo {

void OpenPage(toolkit::Platform& platform, const std::string& address) {
  auto fail = [&platform] {
    if (!platform.ended()) platform.msgBox().show(BrowserErrorText, BrowserErrorTitle, toolkit::MsgCritical);
  };
  if (!platform.starter().start(BrowserProgram, {address}, fail)) fail();
}

}  // namespace promo

namespace game {

void Mavo::Brellow() { promo::OpenPage(platform(), std::string(promo::SiteAddress) + promo::GamePage); }

void Mavo::Webbit() { promo::OpenPage(platform(), std::string(promo::SiteAddress) + promo::HomePage); }

void Mavo::Banner_Click(int Index) {
  if (Index == 0) Brellow();
  if (Index == 1) Webbit();
}

void Mavo::Command1_Click() { Webbit(); }

}  // namespace game

/*
 * Starts the browser on an address and reports a failure in a message box, unless the program has
 * already ended.
 */
#include "promo/links.h"

namespace promo {

void OpenPage(toolkit::Platform& platform, const std::string& address) {
  auto fail = [&platform] {
    if (!platform.ended()) platform.msgBox().show(BrowserErrorText, BrowserErrorTitle, toolkit::MsgCritical);
  };
  if (!platform.starter().start(BrowserProgram, {address}, fail)) fail();
}

}  // namespace promo

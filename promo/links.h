// The web links of both windows: every one starts the browser on a page of
// the maker's site, and all share one failure box.
#pragma once

#include <string>

#include "toolkit/platform.h"

namespace promo {

// The browser is the desktop's own: its launcher opens the address in
// whatever browser the user has chosen. The address is its one argument and
// never passes through a shell.
inline constexpr const char* BrowserProgram = "xdg-open";

inline constexpr const char* SiteAddress = "http://www.vellmark.example";
inline constexpr const char* SiteHost = "www.vellmark.example";

// Pages after the site address.
inline constexpr const char* GamePage = "/soccer/game.htm";
inline constexpr const char* HomePage = "/";
inline constexpr const char* ZelvanePage = "/zelvane.htm";
inline constexpr const char* SimulatorPage = "/simulator/index.htm";

inline constexpr const char* BrowserErrorText =
    "This function requires internet explorer (iexplore.exe) to be in the directory c:\\Program Files\\  ";
inline constexpr const char* BrowserErrorTitle = "Cannot find Browser:";

// Starts the browser on address without waiting for it; when it cannot be
// started, the error box is shown and nothing else happens.
void OpenPage(toolkit::Platform& platform, const std::string& address);

}  // namespace promo

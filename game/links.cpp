/*
 * Opens the site's pages from clicks: banner 0 leads to the game page, banner 1 and Command1 to
 * the home page.
 */
#include "promo/links.h"

#include <string>

#include "game/mavo.h"

namespace game {

void Mavo::Brellow() { promo::OpenPage(platform(), std::string(promo::SiteAddress) + promo::GamePage); }

void Mavo::Webbit() { promo::OpenPage(platform(), std::string(promo::SiteAddress) + promo::HomePage); }

void Mavo::Banner_Click(int Index) {
  if (Index == 0) Brellow();
  if (Index == 1) Webbit();
}

void Mavo::Command1_Click() { Webbit(); }

}  // namespace game

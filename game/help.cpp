#include <iterator>
#include <memory>
#include <string>

#include "game/mavo.h"
#include "promo/zelvane.h"

namespace game {

namespace {

constexpr const char* HelpLines[] = {
    "Keypad: Numlock the keypad to kick in 8 directions, 5=roll dice.",
    "Or use the mouse to click the dice-roll button (below the 'Start' button), ",
    "then click the direction on the checked flags when they appear.",
    "",
    "When playing against AI, the IQ scroll-bar moves right to get smarter.",
    "There is no-offside-rule.",
    "",
    "Formation changes only effect at the start, half-time, after goals and substitutions.",
    "If all the players are already moving towards their new position then",
    "you can alter the formation during the moving process only once.",
    "Subs can be made only on your turn before you roll the dice.",
    "",
    "Change the team colors or names within 5 minutes of starting.",
    "The game works without the internet - feel free to give copies to your friends.",
    "Click the Title-Banners for details of the game online.",
};

}  // namespace

void Mavo::CDhelp_Click() {
  std::string text;
  for (size_t i = 0; i < std::size(HelpLines); ++i) {
    if (i > 0) text += '\r';
    text += HelpLines[i];
  }
  platform().msgBox().show(text, "Free Brellow", toolkit::MsgOk);
}

// The promotional window outlives this one, so the platform owns it. The
// desktop activates a window as it shows it, which runs its Form_Activate
// once; activating it here as well would draw its first advert twice.
void Mavo::CDend_Click() {
  unload();
  platform().adopt(std::make_unique<promo::FormZelvane>(platform())).show();
}

}  // namespace game

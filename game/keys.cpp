#include "game/mavo.h"

namespace game {

namespace {

// The digits stand around "5" on the keypad in the directions they kick.
int directionOfKey(int key) {
  switch (key) {
    case '8':
      return 0;
    case '9':
      return 1;
    case '6':
      return 2;
    case '3':
      return 3;
    case '2':
      return 4;
    case '1':
      return 5;
    case '4':
      return 6;
    case '7':
      return 7;
    default:
      return -1;
  }
}

}  // namespace

// The character is left as typed, so a focused text box still gets it.
void Mavo::Form_KeyPress(int& KeyAscii) {
  if (SubTicks > 0 || TimPlace.enabled() || !MatchEnd.empty()) return;
  if (mouseVsKeys()) {
    if (Turn == 1.0f) return;
    // Any key on side 2's turn opens side 2's flags to the keyboard player.
    if (Turn == 2.0f) ClickSource = ClickByKeys;
  }
  if (vsAI() && Turn == 2.0f) return;

  if (KeyAscii == '-') {
    // A running TimSub is a substitution under way before its first tick
    // raises SubTicks, so a second "-" cannot start another over it.
    if (TimSub.enabled() || KickTicks > 0 || RollReady == -1.0f) return;
    if (Turn != 1.0f && Turn != 2.0f) return;
    // The side's boxes serve in a fixed order.
    const int first = Turn == 1.0f ? 0 : 2;
    if (CHsub(first).visible())
      SubViaBox(first);
    else if (CHsub(first + 1).visible())
      SubViaBox(first + 1);
    return;
  }

  const int d = directionOfKey(KeyAscii);
  if (d >= 0) {
    if (CDdest(d).visible()) CDdest(d).press();
    return;
  }
  if (KeyAscii == '5' && Cdice.enabled()) Cdice.press();
}

}  // namespace game

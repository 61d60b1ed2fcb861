#include "game/mavo.h"

namespace game {

// A ticked "10/15 secs" is the long competition match, played against the
// strongest computer.
void Mavo::ChtenFIF_Click() {
  if (ChtenFIF.value() == 1) Hai.setValue(6);
}

// Quickplay is read where it matters: by the line-up and the banners.
void Mavo::Chq_Click() {}

}  // namespace game

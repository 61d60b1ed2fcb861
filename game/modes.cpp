#include "game/mavo.h"

namespace game {

// A new mode changes who may act from the next click, key or press on; it
// neither arms nor stops the computer, whose timer keeps to the kick-offs,
// the passes to side 2 and the flag presses. Handing side 2's turn to the
// computer in the middle of it therefore leaves that turn standing until
// another mode is chosen.
void Mavo::OpMode_Click(int) {}

}  // namespace game

#include "game/mavo.h"

namespace game {

void Mavo::TimB_Timer() {}

}  // namespace game

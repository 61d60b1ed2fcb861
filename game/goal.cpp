#include "game/mavo.h"

namespace game {

void Mavo::TimSc_Timer() {}

}  // namespace game

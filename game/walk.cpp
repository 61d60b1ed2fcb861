#include "game/mavo.h"

namespace game {

void Mavo::TimPlace_Timer() {}

}  // namespace game

#include "game/mavo.h"

namespace game {

void Mavo::TimTeam_Timer() {}

}  // namespace game

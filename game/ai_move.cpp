#include "game/mavo.h"

namespace game {

void Mavo::CDhm_Click() {}

}  // namespace game

#include "game/mavo.h"

namespace game {

void Mavo::CDhelp_Click() {}
void Mavo::CDend_Click() {}

}  // namespace game

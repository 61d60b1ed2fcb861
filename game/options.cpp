#include "game/mavo.h"

namespace game {

void Mavo::ChtenFIF_Click() {}
void Mavo::Chq_Click() {}

}  // namespace game

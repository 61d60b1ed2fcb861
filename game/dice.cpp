#include "game/mavo.h"

namespace game {

void Mavo::ClickDi() {}
void Mavo::Cdice_Click() {}
void Mavo::Cdice_MouseDown() {}

}  // namespace game

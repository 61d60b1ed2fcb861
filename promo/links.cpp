#include "game/mavo.h"

namespace game {

void Mavo::Brellow() {}
void Mavo::Webbit() {}
void Mavo::Banner_Click(int) {}
void Mavo::Command1_Click() {}

}  // namespace game

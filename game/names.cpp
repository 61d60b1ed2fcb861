#include "game/mavo.h"

namespace game {

void Mavo::Namer(int) {}
void Mavo::cdr_Click() {}
void Mavo::CDcontest_Click(int) {}
void Mavo::Hai_Change() {}
void Mavo::TXai_Click() {}

}  // namespace game

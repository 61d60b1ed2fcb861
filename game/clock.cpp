#include "game/mavo.h"

namespace game {

void Mavo::TikTok() {}

}  // namespace game

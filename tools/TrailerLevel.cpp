#include "tools/TrailerLevel.h"

#include <algorithm>
#include <stdexcept>

#include "game/GameController.h"
#include "levels/LevelPacks.h"

namespace Game {

void TrailerLevel::Start() {
    const auto packs = Engine::LevelPack::LevelPacks::GetLevelPacks();
    const auto pack = std::find_if(packs.begin(), packs.end(), [&](const auto& p) { return p.Id == LevelPackId; });
    if (pack == packs.end()) throw std::logic_error("the trailer level pack " + LevelPackId + " is not in the catalog");
    if (GameController) GameController->StartLevel(*pack, Level);
}

}  // namespace Game

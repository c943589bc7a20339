#pragma once

#include <optional>

#include "levels/Level.h"
#include "levels/LevelPack.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "progress/LevelSaveState.h"

namespace Platform {
class Text;
}

namespace Game {

class HexGrid;
class HexGridContainer;

// Runs the life of a level in the Game scene, on its "Controllers" object.
class GameController : public Platform::Component {
public:
    // Configured by the Game scene.
    Platform::Ref<Game::HexGridContainer> HexGridContainer;
    Platform::Ref<Game::HexGrid> HexGrid;
    Platform::Ref<Platform::Text> LevelLabel;

    void StartLevel(const Engine::LevelPack::LevelPack& levelPack, int level);
    // Resumes the saved level; false when the saved state names no level of the catalog (it
    // is then deleted and nothing is started).
    bool StartSavedLevel();

    const Engine::LevelPack::LevelPack& GetLevelPack() const { return *_levelPack; }
    int GetLevel() const { return _level; }
    bool HasLevel() const { return _levelPack.has_value(); }

    // Moves the level's cells to their saved places. The whole state is checked first (as many
    // hexes as cells, each cell named exactly once), so a damaged state never leaves two cells
    // on one position; false, and the level untouched, when it does not fit.
    static bool LoadSavedState(Engine::LevelPack::Level& level, const Engine::LevelSaveState::LevelSaveState& save);

private:
    void StartLevel(bool saved);
    void BuildBoard(const Engine::LevelPack::Level& level);
    std::optional<Engine::LevelPack::Level> LoadLevel(bool saved);

    std::optional<Engine::LevelPack::LevelPack> _levelPack;
    int _level = 0;
};

}  // namespace Game

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/PreferencesStore.h"
#include "progress/LevelSaveStateSerializer.h"
#include "progress/ProgressManager.h"
#include "progress/ProgressSerializer.h"

// Whatever a damaged store holds under "progress" or "save_state" either reads or is refused
// with invalid_argument, and what reads writes back and reads again the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto progress = Engine::Progress::ProgressSerializer::Deserialize(text);
        const auto again = Engine::Progress::ProgressSerializer::Deserialize(Engine::Progress::ProgressSerializer::Serialize(progress));
        if (!(again == progress)) __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    try {
        const auto state = Engine::LevelSaveState::LevelSaveStateSerializer::Deserialize(text);
        const auto again = Engine::LevelSaveState::LevelSaveStateSerializer::Deserialize(
            Engine::LevelSaveState::LevelSaveStateSerializer::Serialize(state));
        if (!(again == state)) __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    auto store = Platform::PreferencesStore::InMemory();
    store.SetString("progress", std::string(text));
    Engine::ProgressManager manager(store);
    manager.GetSolvedCount();
    return 0;
}

// Any bytes as a pack file: the reader either returns a level or throws LevelPackError.
#include "levels/LevelPackError.h"
#include "levels/LevelPackSerializer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::int32_t level : {0, 1, 2, 99, -1}) {
        try {
            Engine::LevelPack::LevelPackSerializer::Deserialize(text, level);
        } catch (const Engine::LevelPack::LevelPackError&) {
        }
    }
    return 0;
}

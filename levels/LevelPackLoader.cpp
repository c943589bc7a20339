#include "levels/LevelPackLoader.h"

#include <string>

#include "levels/LevelPackError.h"
#include "levels/LevelPackSerializer.h"
#include "levels/MadeLevelShelf.h"
#include "platform/ResourceError.h"
#include "platform/TextResources.h"

namespace Engine::LevelPack {

// A made level is at hand in memory; it has no file.
Level LevelPackLoader::Load(std::string_view levelPackId, std::int32_t level) {
    if (const MadeLevelPack* made = MadeLevelShelf::Find(std::string(levelPackId)); made && level == 0)
        return made->Level;
    const std::string pack = "level pack \"" + std::string(levelPackId) + "\", ";
    std::string text;
    try {
        text = Platform::TextResources::Load("LevelPacks/" + std::string(levelPackId));
    } catch (const Platform::ResourceError& error) {
        throw LevelPackError(pack + "index " + std::to_string(level) + ": " + error.what());
    }
    try {
        return LevelPackSerializer::Deserialize(text, level);
    } catch (const LevelPackError& error) {
        // The serializer cannot know which pack the text came from.
        throw LevelPackError(pack + error.what());
    }
}

}  // namespace Engine::LevelPack

#include "levels/MadeLevelShelf.h"

#include <map>
#include <utility>

namespace Engine::LevelPack {

namespace {
std::map<std::string, MadeLevelPack>& Shelf() {
    static std::map<std::string, MadeLevelPack> shelf;
    return shelf;
}
}  // namespace

void MadeLevelShelf::Put(MadeLevelPack pack) {
    const std::string id = pack.PackId;
    Shelf().insert_or_assign(id, std::move(pack));
}

const MadeLevelPack* MadeLevelShelf::Find(const std::string& packId) {
    const auto found = Shelf().find(packId);
    return found == Shelf().end() ? nullptr : &found->second;
}

}  // namespace Engine::LevelPack

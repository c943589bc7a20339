#include "board/BoardArt.h"

namespace Game {

std::vector<const Platform::Sprite*> BoardArt::Sprites() const {
    std::vector<const Platform::Sprite*> sprites{&Background, &Outline, &Shadow, &Lock};
    for (const Platform::Sprite& line : Lines) sprites.push_back(&line);
    for (const Platform::Sprite& border : LineBorders) sprites.push_back(&border);
    for (const auto& colour : PathMarks) {
        for (const Platform::Sprite& mark : colour) sprites.push_back(&mark);
    }
    return sprites;
}

}  // namespace Game

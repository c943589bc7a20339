#include "board/References.h"

#include <cmath>
#include <unordered_map>

#include "platform/render/SpriteRenderer.h"

namespace Game {

namespace {

using SpriteByTexture = std::unordered_map<const Platform::Texture*, const Platform::Sprite*>;

// Pairs each picture of the old set with its counterpart in the new one. A sprite without a
// picture (a line before its sprite is set, a cell not composed yet) is no art of the set.
SpriteByTexture Counterparts(const BoardArt& from, const BoardArt& to) {
    const std::vector<const Platform::Sprite*> old = from.Sprites();
    const std::vector<const Platform::Sprite*> fresh = to.Sprites();
    SpriteByTexture counterparts;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (old[i]->Texture) counterparts.emplace(old[i]->Texture.get(), fresh[i]);
    }
    return counterparts;
}

// Renderers keep their own copies of the sprites, so each one showing the old art is told.
void Replace(const SpriteByTexture& counterparts, const Platform::GameObject* root) {
    if (!root) return;
    for (Platform::SpriteRenderer* renderer : root->GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
        const auto found = counterparts.find(renderer->Sprite.Texture.get());
        if (found != counterparts.end()) renderer->Sprite = *found->second;
    }
}

}  // namespace

bool References::FitArtTo(float boardPixelsPerUnit, const Platform::GameObject& board) {
    // Whole pixels, so that boards of nearly the same size share their art.
    const float pixelsPerUnit = std::ceil(boardPixelsPerUnit * LiftedScale);
    if (!DrawArt || pixelsPerUnit <= 0 || pixelsPerUnit == Art.PixelsPerUnit) return false;
    ShowArt(DrawArt(pixelsPerUnit), board);
    return true;
}

void References::ShowArt(const BoardArt& art, const Platform::GameObject& board) {
    const SpriteByTexture counterparts = Counterparts(Art, art);
    const Platform::GameObject* roots[] = {HexCellTemplate.Get(), PathLineTemplate.Get(), HexBackgroundTemplate.Get(),
                                           HexOutlineTemplate.Get(), &board};
    for (const Platform::GameObject* root : roots) Replace(counterparts, root);
    Art = art;
}

}  // namespace Game

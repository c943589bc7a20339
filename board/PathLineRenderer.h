#pragma once

#include "platform/Component.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace Platform {
class MeshRenderer;
}

namespace Game {

// Fills its object's mesh renderer with one flat hexagon, one unit wide.
class PathLineRenderer : public Platform::Component {
public:
    Platform::Sprite Sprite;

protected:
    void Awake() override;
    void Start() override;

private:
    static Platform::Mesh CreateMesh();

    Platform::MeshRenderer* _meshFilter = nullptr;
};

}  // namespace Game

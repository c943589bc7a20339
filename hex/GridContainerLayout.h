#pragma once

#include "hex/GridSize.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Game {

// The fit of a board into the camera view below the header, as plain arithmetic: the grid
// container applies the result to its transform.
class GridContainerLayout {
public:
    struct Input {
        GridSize Size;
        Platform::Vector2 BoundsCentre;   // board units, container reset
        Platform::Vector2 BoundsExtents;  // half the box
        float HeaderRatio = 0;            // share of the screen height under the header
        float ViewWidth = 0;              // world units
        float ViewHeight = 0;
        bool TrailerRecorderPresent = false;
    };

    struct Result {
        float Scale = 1;
        Platform::Vector3 LocalPosition;
    };

    static Result Fit(const Input& input);

    static float HeightShare(const Input& input);
    static float WidthShare(const Input& input);

private:
    static float Scale(const Input& input);
    static float VerticalOffset(const Input& input, float scale);
};

}  // namespace Game

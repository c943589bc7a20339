#pragma once

#include <string>
#include <vector>

#include "platform/Vector3.h"
#include "platform/anim/Keyframe.h"

namespace Platform {

class GameObject;

// One animated property of the animator's object or of a descendant named by a relative path
// ("Panel/Title"; empty for the object itself). Alpha keys use x; active keys use x != 0 and
// switch at each key instead of blending.
class AnimationTrack {
public:
    enum class Property { LocalPosition, LocalScale, Alpha, Active };

    // Keys must be in time order; at least one.
    AnimationTrack(std::string path, Property property, std::vector<Keyframe<Vector3>> keys);

    const std::string& Path() const { return _path; }
    Property Animated() const { return _property; }
    Vector3 Sample(float time) const;
    // Writes the value at `time` into the target under `root`; a missing target is skipped.
    void Apply(GameObject& root, float time) const;

private:
    std::string _path;
    Property _property;
    std::vector<Keyframe<Vector3>> _keys;
};

}  // namespace Platform

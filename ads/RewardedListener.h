#pragma once

namespace Engine::Ad {

// Told, on the main thread, that the player has earned the reward of a rewarded ad.
class RewardedListener {
public:
    virtual void OnRewarded() = 0;

protected:
    ~RewardedListener() = default;
};

}  // namespace Engine::Ad

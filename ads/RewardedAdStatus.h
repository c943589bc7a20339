#pragma once

namespace Engine::Ad {

enum class RewardedAdStatusEnum : int { NONE = 0, SHOWING = 1, CLOSED = 2 };

// What became of one rewarded show; polled like InterstitialAdStatus.
struct RewardedAdStatus {
    RewardedAdStatusEnum Status = RewardedAdStatusEnum::NONE;
};

}  // namespace Engine::Ad

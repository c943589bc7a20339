#pragma once

namespace Engine::Ad {

enum class InterstitialAdStatusEnum : int { NONE = 0, SHOWING = 1, CLOSED = 2 };

// What became of one interstitial show. The caller keeps it and polls Status once per frame
// until it leaves SHOWING; the adapter closes it when the ad ends.
struct InterstitialAdStatus {
    InterstitialAdStatusEnum Status = InterstitialAdStatusEnum::NONE;
};

}  // namespace Engine::Ad

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"

namespace Engine {
class ScreenShoter;
}

namespace Game {

class GameController;
class HexCell;
class HexGrid;
class SwapController;
class TrailerScriptError;

// A development tool for the store video, on the Game scene's "TrailerRecorder" object: plays
// a fixed script of swaps on the level shown and saves every frame as a numbered picture, at
// 60 frames per second of game time however long a frame really takes. The run ends after the
// last picture. The trailer's scene tells the other components to slow down or lay out for the video.
class TrailerRecorder : public Platform::Component {
public:
    static constexpr std::int32_t FrameCount = 1199;
    static constexpr int CaptureFramerate = 60;

    // A recording plays the cells' appearance half as slow again, so it reads on video.
    static constexpr float EmergeSlowdown = 1.5f;

    std::string Folder = "Screenshots/trailer";
    Platform::Ref<Game::SwapController> SwapController;
    // Its swaps are moves on the level's session: neither counted nor taken back.
    Platform::Ref<Game::GameController> GameController;
    // Pictures in the recording; shorter runs serve tests.
    std::int32_t Frames = FrameCount;

    // "{Folder}/frame_{number:D08}.png".
    static std::string FramePath(const std::string& folder, std::int32_t frame);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SelectCell();
    void SwapCells();
    void SaveFrame();
    // The script has stopped, the last picture was asked for or the script failed: once every
    // picture is written, the run ends with `exitCode` (or 1 when a picture could not be).
    void EndRecording(int exitCode);
    void StopScript(const TrailerScriptError& error);

    float _timeToSelect = 0;
    float _timeToSwap = 0;
    Platform::Ref<HexCell> _cell1;
    Platform::Ref<HexCell> _cell2;
    HexGrid* _hexGrid = nullptr;
    std::int32_t _step = 0;
    std::int32_t _frame = 0;
    std::vector<Platform::Vector2> _coords;
    Engine::ScreenShoter* _screenShoter = nullptr;
    bool _ended = false;
};

}  // namespace Game

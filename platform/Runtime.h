#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/SceneManager.h"
#include "platform/Window.h"

struct SDL_KeyboardEvent;

namespace Platform {

struct RuntimeConfig {
    bool window = true;     // false: no SDL at all (scene tests)
    bool headless = false;  // offscreen window, silent audio
    bool fixedDt = false;   // 1/60 s of game time per frame, frames not paced to the clock
    int width = 540;
    int height = 960;
    std::optional<WindowGeometry> placement = std::nullopt;  // where the window opens; see WindowConfig
};

// The engine the game runs in: owns the scenes, the window and the frame loop.
class Runtime {
public:
    // Hooks of the frame: FrameStart runs after the clock advanced and before input is polled
    // (scripted input is queued there); the others after the per-frame steps and coroutines.
    // Suspend runs outside the frame order, when the system is about to send the program away
    // or end it (a phone's home button), so that what must survive is written.
    enum class Stage { FrameStart, Tweens, Animators, Render, Network, Suspend };

    explicit Runtime(const RuntimeConfig& config);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    SceneManager& Scenes() { return _scenes; }
    Window* GetWindow() const { return _window.get(); }
    const RuntimeConfig& Config() const { return _config; }

    // Systems of the toolkit (tweens, animators, drawing, HTTP) hook into their stage.
    void AddStageHandler(Stage stage, std::function<void()> handler);

    // One frame in the fixed order; measuredDelta is ignored with a fixed time step.
    void RunFrame(float measuredDelta);
    // Frames until Quit (or `frameLimit` frames), paced to the target frame rate (see FrameLoop).
    void Run(std::optional<long> frameLimit);
    // Runs the Suspend stage now: what must survive the program being sent away is written.
    void Suspend();
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return _quit; }
    int ExitCode() const { return _exitCode; }

    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetClearColor(Color color) { _clearColor = color; }
    // Written right after this frame has been drawn.
    void RequestScreenshot(std::filesystem::path file) { _screenshots.push_back(std::move(file)); }

private:
    void RunStage(Stage stage);
    void PollWindowEvents();
    void HandleKey(const SDL_KeyboardEvent& event);
    void StepComponents();
    void StepCoroutines();
    void Render();

    RuntimeConfig _config;
    SceneManager _scenes;
    std::unique_ptr<Window> _window;
    std::vector<std::pair<Stage, std::function<void()>>> _stageHandlers;
    std::vector<std::filesystem::path> _screenshots;
    Color _clearColor = Color::Black();
    int _targetFrameRate = 60;
    bool _quit = false;
    int _exitCode = 0;
};

}  // namespace Platform

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "board/HexGridContainer.h"
#include "game/GameController.h"
#include "levels/LevelPackLoader.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tests/trailer/TrailerRun.h"
#include "tools/TrailerLevel.h"
#include "tools/TrailerRecorder.h"

namespace TrailerTest {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ExpectedNames(int frames) {
    std::vector<std::string> names;
    for (int n = 1; n <= frames; ++n)
        names.push_back(fs::path(Game::TrailerRecorder::FramePath(".", n)).filename().string());
    return names;
}

Game::HexGrid& Grid() { return *Platform::GameObject::Find("HexGrid")->GetComponent<Game::HexGrid>(); }

Game::HexCell& CellBelongingAt(Platform::Vector2 position) {
    const auto& state =
        Platform::GameObject::Find("Controllers")->GetComponent<Game::GameController>()->Session().State();
    const Game::HexUtils::HexPosition place{static_cast<std::int32_t>(position.x),
                                            static_cast<std::int32_t>(position.y)};
    return *Grid().HexCells[*state.CellBelongingAt(place)];
}

// Share of pixels in rows [top, bottom) where any colour channel differs by more than 24.
double DifferingShare(const Platform::Bitmap& a, const Platform::Bitmap& b, int top, int bottom) {
    long differing = 0, all = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.width; ++x, ++all) {
            const std::uint8_t* p = a.At(x, y);
            const std::uint8_t* q = b.At(x, y);
            for (int c = 0; c < 3; ++c)
                if (std::abs(p[c] - q[c]) > 24) {
                    ++differing;
                    break;
                }
        }
    return static_cast<double>(differing) / static_cast<double>(all);
}

// Every 2×2 block of `picture` as one pixel, the mean of the four.
Platform::Bitmap HalfSize(const Platform::Bitmap& picture) {
    Platform::Bitmap half(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c)
                half.At(x, y)[c] = static_cast<std::uint8_t>(
                    (picture.At(2 * x, 2 * y)[c] + picture.At(2 * x + 1, 2 * y)[c] + picture.At(2 * x, 2 * y + 1)[c] +
                     picture.At(2 * x + 1, 2 * y + 1)[c] + 2) /
                    4);
    return half;
}

// A store page wants the trailer at 1080×1920: the same frames as at the game's 540×960, each
// drawn at twice the size. Frame 200 has a cell in the middle of its swap flight; halved, the
// large frame differs from the small one in under 3 % of its pixels (the edges of lines drawn
// finer), while the small frames one before or after differ from it in over 4 %.
TEST(TrailerRecorderTest, AtTwiceTheSizeItRecordsTheSameFramesDrawnLarger) {
    constexpr int frames = 200;
    auto record = [](const char* name, FrameSize size) {
        TrailerRun run(
            name, [](Game::TrailerRecorder& recorder) { recorder.Frames = frames + 1; }, size);
        run.Step(frames);
        return run.LastFrame();
    };
    const Platform::Bitmap small = record("phone-size", {540, 960});
    const Platform::Bitmap large = record("store-size", {1080, 1920});
    ASSERT_EQ(large.width, 1080);
    ASSERT_EQ(large.height, 1920);
    EXPECT_LT(DifferingShare(small, HalfSize(large), 0, 960), 0.035);
}

TEST(TrailerRecorderTest, AShortRecordingWritesItsFramesInOrderAndEndsTheRun) {
    TrailerRun run("short", [](Game::TrailerRecorder& recorder) { recorder.Frames = 45; });
    const int frames = run.RunToEnd();
    EXPECT_TRUE(run.Runtime().QuitRequested());
    EXPECT_EQ(run.Runtime().ExitCode(), 0);
    // The last picture is asked for in frame 45 and the run ends in the next.
    EXPECT_EQ(frames, 46);
    EXPECT_EQ(FileNames(run.Folder()), ExpectedNames(45));
}

TEST(TrailerRecorderTest, GameTimeAdvancesOneSixtiethOfASecondPerFrame) {
    TrailerRun run("time", [](Game::TrailerRecorder& recorder) { recorder.Frames = 10; });
    run.Step(5);
    EXPECT_EQ(Platform::Time::CaptureFramerate(), 60);
    EXPECT_FLOAT_EQ(Platform::Time::DeltaTime(), 1.0f / 60);
}

// The recording shows no swap count, so the level's name stands alone in the header's middle.
TEST(TrailerRecorderTest, TheLevelNameStandsInTheMiddleOfTheHeader) {
    TrailerRun run("header", [](Game::TrailerRecorder& recorder) { recorder.Frames = 10; });
    run.Step(5);
    const auto rectOf = [](const char* name) {
        return Platform::GameObject::Find(name)->GetComponent<Platform::RectTransform>()->GetScreenRect();
    };
    const Platform::ScreenRect header = rectOf("Header");
    const Platform::ScreenRect label = rectOf("LevelLabel");
    EXPECT_FALSE(Platform::GameObject::Find("SwapCount")->ActiveSelf());
    EXPECT_NEAR(label.y + label.height / 2, header.y + header.height / 2, 2.0f);
}

// The first cell is picked up 2.5 s after the scene starts, swapped 0.5 s later; the next is
// picked up 0.5 s after that swap.
TEST(TrailerRecorderTest, TheScriptKeepsItsTimeline) {
    TrailerRun run("timeline", [](Game::TrailerRecorder& recorder) { recorder.Frames = 400; });
    run.Step(1);
    int frame = 1;
    const auto& session = Platform::GameObject::Find("Controllers")->GetComponent<Game::GameController>()->Session();
    const auto lifted = [](Platform::Vector2 p) { return CellBelongingAt(p).GetTransform().Position().z < -1; };
    const auto frameWhen = [&](const std::function<bool()>& condition) {
        while (frame < 400) {
            run.Step();
            ++frame;
            if (condition()) return frame;
        }
        return -1;
    };
    const int firstSelect = frameWhen([&] { return lifted({0, 1}); });
    EXPECT_NEAR(firstSelect, 150, 1);
    const int firstSwap = frameWhen([&] { return session.SwapFlying(); });
    EXPECT_NEAR(firstSwap, 180, 1);
    EXPECT_EQ(Grid().GetHexCell({0, 1}), &CellBelongingAt({0, 1})) << "the right cell is put in place at once";
    // The cell that belongs at (-1, 1) may be the one the first swap moves away, lifted in flight.
    const int secondSelect = frameWhen([&] { return !session.SwapFlying() && lifted({-1, 1}); });
    EXPECT_NEAR(secondSelect, 210, 1);
}

// The whole recording as `--trailer` makes it: 1199 pictures, then the level stands solved and
// the last picture shows the board as the level's solution looks.
TEST(TrailerRecorderTest, TheFullRecordingEndsOnTheSolvedBoard) {
    TrailerRun run("full");
    run.RunToEnd();
    EXPECT_EQ(run.Runtime().ExitCode(), 0);
    EXPECT_EQ(FileNames(run.Folder()), ExpectedNames(Game::TrailerRecorder::FrameCount));
    for (const Game::HexCell* cell : Grid().HexCells)
        EXPECT_EQ(&CellBelongingAt(cell->HexCoords.ToVector2()), cell) << cell->Id;
    const Platform::Bitmap recorded = run.LastFrame();

    // The level's cells laid out at their targets from the start, on the same screen; the
    // finish gives locked cells their background back, so they are laid out unlocked.
    Engine::LevelPack::Level level = Engine::LevelPack::LevelPackLoader::Load("levelpack3", 0);
    for (auto& cell : level.Cells) {
        cell.X = cell.TargetX;
        cell.Y = cell.TargetY;
        cell.Locked = false;
    }
    Grid().EmptyGrid();
    Grid().LoadGrid(level);
    Platform::GameObject::Find("HexGridContainer")->GetComponent<Game::HexGridContainer>()->AdjustGridContainer();
    Grid().LevelStarted();
    run.Step(240);
    // Below the header and the finish banner, which both pictures share anyway.
    EXPECT_LT(DifferingShare(recorded, run.LastFrame(), 180, 960), 0.01);
}

}  // namespace
}  // namespace TrailerTest

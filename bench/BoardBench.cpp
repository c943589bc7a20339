// The board in a headless Game scene: the solution check on a Huge board (91 cells) as the game
// runs it after each swap, to set beside SolutionCheckFloor; and a level start's board work (empty,
// build, fit) with every texture ready, against a 16.7 ms frame. The composed pair shows what one
// picture per cell saves when a frame of the Huge board is drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/ComposedHexCell.h"
#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "board/HexGridContainer.h"
#include "levels/Level.h"
#include "platform/GameObject.h"
#include "platform/PreferencesStore.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Systems.h"
#include "platform/Transform.h"
#include "platform/render/Affine2.h"
#include "platform/render/RenderSystem.h"
#include "play/LevelState.h"
#include "scenes/GameScene.h"

namespace {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Engine::LevelPack::Line;

constexpr int BoardRadius = 5;
constexpr int PathCount = 4;
constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
const std::pair<int, int> EdgeDeltas[] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};

// A solved hexagon: each shared edge carries one path number on both sides; the edges of one
// path within a cell are joined in pairs, an odd one out ends at the centre.
Level HugeLevel(int radius = BoardRadius) {
    std::vector<std::pair<int, int>> positions;
    for (int q = -radius; q <= radius; ++q) {
        for (int r = std::max(-radius, -q - radius); r <= std::min(radius, -q + radius); ++r) {
            positions.push_back({q, r});
        }
    }
    std::mt19937 random(91);
    std::uniform_int_distribution<int> path(0, PathCount - 1);
    std::vector<std::array<int, 6>> numbers(positions.size());
    for (std::size_t cell = 0; cell < positions.size(); ++cell) {
        for (int edge = 0; edge < 6; ++edge) {
            const std::pair<int, int> across{positions[cell].first + EdgeDeltas[edge].first,
                                             positions[cell].second + EdgeDeltas[edge].second};
            const auto found = std::ranges::find(positions, across);
            const std::size_t neighbour = static_cast<std::size_t>(found - positions.begin());
            numbers[cell][edge] = found == positions.end() ? -1
                                  : neighbour < cell       ? numbers[neighbour][(edge + 3) % 6]
                                                           : path(random);
        }
    }
    Level level;
    for (std::size_t cell = 0; cell < positions.size(); ++cell) {
        std::vector<Line> lines;
        for (int number = 0; number < PathCount; ++number) {
            std::vector<int> edges;
            for (int edge = 0; edge < 6; ++edge) {
                if (numbers[cell][edge] == number) {
                    edges.push_back(edge);
                }
            }
            for (std::size_t i = 0; i < edges.size(); i += 2) {
                lines.push_back(Line{number, number % 3, edges[i], i + 1 < edges.size() ? edges[i + 1] : -1});
            }
        }
        const auto [q, r] = positions[cell];
        level.Cells.push_back(Cell{static_cast<int>(cell), q, r, q, r, std::move(lines), false});
    }
    return level;
}

class GameSceneHost {
public:
    explicit GameSceneHost(bool window)
        : _runtime(
              {.window = window, .headless = true, .fixedDt = true, .width = ScreenWidth, .height = ScreenHeight}) {
        // The scene reads the player's settings (volumes, marks) while it is built.
        Platform::Services::Install(&_preferences, nullptr);
        Platform::Screen::Set(ScreenWidth, ScreenHeight, 160);
        Platform::Systems::Install(_runtime);
        _runtime.Scenes().Register(Scenes::GameScene::Name, Scenes::GameScene::Build);
        _runtime.Scenes().Load(Scenes::GameScene::Name);
    }

    Game::HexGrid& Grid() { return *Platform::GameObject::Find("HexGrid")->GetComponent<Game::HexGrid>(); }
    Game::HexGridContainer& Container() {
        return *Platform::GameObject::Find("HexGridContainer")->GetComponent<Game::HexGridContainer>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _runtime.RunFrame(1 / 60.0f);
        }
    }
    Platform::Runtime& Runtime() { return _runtime; }
    ~GameSceneHost() { Platform::Services::Install(nullptr, nullptr); }

private:
    Platform::PreferencesStore _preferences = Platform::PreferencesStore::InMemory();
    Platform::Runtime _runtime;
};

void ReportCells(benchmark::State& state, Game::HexGrid& grid) {
    state.counters["cells"] = static_cast<double>(grid.HexCells.size());
}

// Two cells trade places on the level's state, which judges them and their neighbours again, as
// after every swap of a level; the next iteration swaps them back, so the verdicts alternate
// between an unsolved and the solved board.
void SolutionCheckHuge(benchmark::State& state) {
    Game::Play::LevelState board(HugeLevel());
    bool solved = false;
    for (auto _ : state) {
        board = std::move(board).Swapped(17, 60);
        solved = board.IsSolved();
        benchmark::DoNotOptimize(solved);
    }
    state.counters["cells"] = static_cast<double>(board.CellCount());
}

// The state a level starts on: every cell's lines read and every cell judged.
void SolutionCheckHugeFirst(benchmark::State& state) {
    const Level level = HugeLevel();
    bool solved = false;
    for (auto _ : state) {
        const Game::Play::LevelState board(level);
        solved = board.IsSolved();
        benchmark::DoNotOptimize(solved);
    }
    if (!solved) {
        state.SkipWithError("the generated board is not solved");
    }
    state.counters["cells"] = static_cast<double>(level.Cells.size());
}

// Empty the board, build 91 cells with their lines, fit the container; the destroyed cells go at

// The Game scene on a headless window; false, with the benchmark skipped, where none can open.
bool OpenWindowedHost(std::optional<GameSceneHost>& host, benchmark::State& state) {
    try {
        host.emplace(true);
        return true;
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return false;
    }
}
// the end of an untimed frame.
void BoardLayoutHuge(benchmark::State& state) {
    std::optional<GameSceneHost> host;
    if (!OpenWindowedHost(host, state)) return;
    const Level level = HugeLevel();
    for (auto _ : state) {
        host->Grid().EmptyGrid();
        host->Grid().LoadGrid(level);
        host->Container().AdjustGridContainer();
        state.PauseTiming();
        host->Frames(1);
        state.ResumeTiming();
    }
    ReportCells(state, host->Grid());
}

// A whole level start as the game controller makes it: board work, the board's art drawn for its
// size, the cells set to emerge. Argument 1 alternates the Huge board with a smaller one (61
// cells), so that every start finds the art at the other size; 0 starts the Huge board each time.
void BoardStartHuge(benchmark::State& state) {
    std::optional<GameSceneHost> host;
    if (!OpenWindowedHost(host, state)) return;
    const Level levels[] = {HugeLevel(), HugeLevel(BoardRadius - 1)};
    const std::size_t kinds = state.range(0) == 0 ? 1 : 2;
    std::size_t start = 0;
    for (auto _ : state) {
        host->Grid().EmptyGrid();
        host->Grid().LoadGrid(levels[start++ % kinds]);
        host->Container().AdjustGridContainer();
        host->Grid().LevelStarted();
        state.PauseTiming();
        host->Frames(1);
        state.ResumeTiming();
    }
    state.SetLabel(kinds == 1 ? "same size" : "sizes alternate");
}

std::vector<Game::ComposedHexCell*> ComposedCells(Game::HexGrid& grid) {
    std::vector<Game::ComposedHexCell*> composed;
    for (Game::HexCell* cell : grid.HexCells) {
        composed.push_back(cell->GetGameObject().FindChild("HexComposed")->GetComponent<Game::ComposedHexCell>());
    }
    return composed;
}

// Making the 91 pictures once the board is laid out; the game spreads this over the frames in
// which the rings of cells begin to emerge.
void BoardComposeHuge(benchmark::State& state) {
    std::optional<GameSceneHost> host;
    if (!OpenWindowedHost(host, state)) return;
    host->Grid().LoadGrid(HugeLevel());
    host->Container().AdjustGridContainer();
    host->Frames(1);
    const std::vector<Game::ComposedHexCell*> composed = ComposedCells(host->Grid());
    const Platform::Affine2 boardToPixels =
        *Platform::RenderSystem::WorldToOutput() * Platform::Affine2::LocalToWorld(host->Grid().GetTransform());
    for (auto _ : state) {
        for (Game::ComposedHexCell* cell : composed) {
            cell->Compose(boardToPixels);
        }
    }
    ReportCells(state, host->Grid());
}

// One frame of the emerged Huge board, cells drawn part by part or as one picture each.
void DrawHugeBoard(benchmark::State& state, bool composed) {
    std::optional<GameSceneHost> host;
    if (!OpenWindowedHost(host, state)) return;
    host->Grid().ComposedCellsFrom = composed ? 1 : 1000;
    host->Grid().LoadGrid(HugeLevel());
    host->Container().AdjustGridContainer();
    host->Grid().LevelStarted();
    host->Frames(180);
    // The board stands still: without asking, the frame would not be drawn at all.
    for (auto _ : state) {
        host->Runtime().RequestDraw();
        host->Frames(1);
    }
    ReportCells(state, host->Grid());
    state.SetLabel(host->Runtime().GetWindow()->RendererName());
}

void BoardFrameHugeParts(benchmark::State& state) { DrawHugeBoard(state, false); }
void BoardFrameHugeComposed(benchmark::State& state) { DrawHugeBoard(state, true); }

}  // namespace

BENCHMARK(SolutionCheckHuge)->Unit(benchmark::kNanosecond);
BENCHMARK(SolutionCheckHugeFirst)->Unit(benchmark::kNanosecond);
BENCHMARK(BoardLayoutHuge)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardStartHuge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardComposeHuge)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardFrameHugeParts)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardFrameHugeComposed)->Unit(benchmark::kMillisecond);

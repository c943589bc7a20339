// The board's fit measured on every level of the packs, by the very computation the grid
// container makes: where the boards stand on a notched phone, their cells' sizes on other phones
// and on a turned one. Prints Markdown tables.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "hex/GridContainerLayout.h"
#include "hex/HexMetrics.h"
#include "levels/LevelPackLoader.h"
#include "levels/LevelPacks.h"
#include "platform/TextResources.h"

namespace {

using Game::GridContainerLayout;
using Game::HexUtils::HexPosition;
using Screen = GridContainerLayout::Screen;

constexpr float Near = GridContainerLayout::Margin - 0.01f;

Screen Plain(float width, float height) { return Screen::WithGameHeader(width, height, {0, 0, width, height}); }

std::vector<HexPosition> Positions(const Engine::LevelPack::Level& level) {
    std::vector<HexPosition> positions;
    for (const auto& cell : level.Cells) positions.push_back({cell.X, cell.Y});
    return positions;
}

std::vector<std::vector<HexPosition>> Boards(const Engine::LevelPack::LevelPack& pack) {
    std::vector<std::vector<HexPosition>> boards;
    for (int level = 0; level < pack.Levels; ++level)
        boards.push_back(Positions(Engine::LevelPack::LevelPackLoader::Load(pack.Id, level)));
    return boards;
}

struct Reach {
    bool intoBarOrHeader = false;
    bool nearAnEdge = false;
};

// Every corner of every cell against the safe area below the header.
Reach ReachOf(const std::vector<HexPosition>& board, const Screen& screen) {
    const auto layout = GridContainerLayout::Fit({board, screen});
    const auto& safe = screen.SafeArea;
    const float top = safe.y + screen.HeaderHeight, bottom = safe.y + safe.height;
    Reach reach;
    for (const HexPosition position : board) {
        const auto centre = Game::HexUtils::HexMetrics::GetHexCenter(position);
        for (const auto corner : Game::HexUtils::HexMetrics::GetCorners()) {
            const auto pixel = layout.PixelOf((centre + corner).XY());
            reach.intoBarOrHeader |= pixel.y < top || pixel.y > bottom;
            reach.nearAnEdge |= pixel.x < safe.x + Near || pixel.x > safe.x + safe.width - Near ||
                                pixel.y < top + Near || pixel.y > bottom - Near;
        }
    }
    return reach;
}

float Median(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<float> CellSizes(const std::vector<std::vector<HexPosition>>& boards, const Screen& screen) {
    std::vector<float> sizes;
    for (const auto& board : boards) sizes.push_back(GridContainerLayout::Fit({board, screen}).CellSize());
    return sizes;
}

std::string MinMedian(const std::vector<float>& values) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f / %.0f", *std::min_element(values.begin(), values.end()), Median(values));
    return text;
}

void NotchedPhoneTable(const std::vector<Engine::LevelPack::LevelPack>& packs, const Screen& phone) {
    std::puts(
        "| pack | boards reaching into the home bar or the header | closer than 8 px to an edge | "
        "cell size (flat to flat), min / median |");
    std::puts("|---|---|---|---|");
    for (const auto& pack : packs) {
        const auto boards = Boards(pack);
        int into = 0, near = 0;
        for (const auto& board : boards) {
            const Reach reach = ReachOf(board, phone);
            into += reach.intoBarOrHeader;
            near += reach.nearAnEdge;
        }
        std::printf("| %s | %d | %d | %s px |\n", pack.Name.c_str(), into, near,
                    MinMedian(CellSizes(boards, phone)).c_str());
    }
}

void OtherPhonesTable(const std::vector<Engine::LevelPack::LevelPack>& packs) {
    std::puts("| pack | 360×800, min / median | 430×932, min / median |");
    std::puts("|---|---|---|");
    for (const auto& pack : packs) {
        const auto boards = Boards(pack);
        std::printf("| %s | %s px | %s px |\n", pack.Name.c_str(),
                    MinMedian(CellSizes(boards, Plain(360, 800))).c_str(),
                    MinMedian(CellSizes(boards, Plain(430, 932))).c_str());
    }
}

void TurnedPhoneTable(const std::vector<Engine::LevelPack::LevelPack>& packs) {
    std::puts("| pack | boards turned | cells on 844×390 / on 390×844, min / median | levels below 90 % |");
    std::puts("|---|---|---|---|");
    for (const auto& pack : packs) {
        std::vector<float> ratios;
        int turned = 0;
        for (const auto& board : Boards(pack)) {
            const auto wide = GridContainerLayout::Fit({board, Plain(844, 390)});
            turned += wide.QuarterTurn;
            ratios.push_back(wide.CellSize() / GridContainerLayout::Fit({board, Plain(390, 844)}).CellSize());
        }
        const auto below = std::count_if(ratios.begin(), ratios.end(), [](float r) { return r < 0.9f; });
        std::printf("| %s | %d | %.0f %% / %.0f %% | %d |\n", pack.Name.c_str(), turned,
                    100 * *std::min_element(ratios.begin(), ratios.end()), 100 * Median(ratios), int(below));
    }
}

void HeaderTable() {
    std::puts("| screen | header | share of the height |");
    std::puts("|---|---|---|");
    for (const auto& [width, height] : {std::pair{320, 568}, std::pair{390, 844}, std::pair{844, 390},
                                        std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        const float header = GridContainerLayout::HeaderPixels(float(width), float(height));
        std::printf("| %d×%d | %.0f px | %.1f %% |\n", width, height, header, 100 * header / float(height));
    }
}

}  // namespace

// Usage: quillora-board-figures [RESOURCES_DIR]
int main(int argc, char** argv) {
    Platform::TextResources::SetRoot(argc > 1 ? argv[1] : QUILLORA_RESOURCES_DIR);
    const auto packs = Engine::LevelPack::LevelPacks::GetLevelPacks();
    std::puts("390×844 with a 47 px notch and a 34 px home bar (safe area 0,47,390,763):\n");
    NotchedPhoneTable(packs, Screen::WithGameHeader(390, 844, {0, 47, 390, 763}));
    std::puts("\nCell sizes (flat to flat) on two more phones, without insets:\n");
    OtherPhonesTable(packs);
    std::puts("\nThe phone turned, without insets:\n");
    TurnedPhoneTable(packs);
    std::puts("\nThe header:\n");
    HeaderTable();
    return 0;
}

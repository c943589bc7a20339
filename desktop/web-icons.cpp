// quillora-web-icons SITEDIR: draws the web app's icons into SITEDIR (the names the manifest
// lists) and prints the two backdrop colours the manifest and the page take from the palette,
// "THEME BACKGROUND" as #rrggbb. Built by emscripten for node, so the web build needs no
// desktop build.
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/AppIcon.h"
#include "platform/PngFile.h"
#include "scenes/Palette.h"

namespace {

void PrintHex(const Platform::Color& color) {
    const auto channel = [](float value) { return int(std::lround(value * 255)); };
    std::printf("#%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: quillora-web-icons SITEDIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path site = argv[1];
        using App::AppIcon;
        Platform::PngFile::Write(AppIcon::Draw(192), site / "icon-192.png");
        Platform::PngFile::Write(AppIcon::Draw(512), site / "icon-512.png");
        Platform::PngFile::Write(AppIcon::DrawMaskable(512), site / "icon-maskable-512.png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillora-web-icons: %s\n", e.what());
        return 1;
    }
    PrintHex(Scenes::Palette::Background);
    std::putchar(' ');
    PrintHex(Scenes::Palette::BackgroundDeep);
    std::putchar('\n');
    return 0;
}

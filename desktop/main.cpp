// quillora-icon OUTDIR: draws the application icon at every size desktops look for and writes
// OUTDIR/<size>x<size>/apps/quillora.png, the layout of an icon theme (hicolor).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "app/AppIcon.h"
#include "platform/PngFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: quillora-icon OUTDIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path out = argv[1];
        for (const int size : App::AppIcon::Sizes) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            Platform::PngFile::Write(App::AppIcon::Draw(size), out / folder / "apps" / "quillora.png");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillora-icon: %s\n", e.what());
        return 1;
    }
    return 0;
}

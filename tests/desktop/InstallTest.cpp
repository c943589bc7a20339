#include <gtest/gtest.h>

#include <string>

#include "app/AppIcon.h"
#include "tests/desktop/DesktopRun.h"

namespace {

using namespace DesktopTest;

const fs::path buildDir = fs::path(QUILLORA_BINARY).parent_path();

class InstallTest : public Folder {
protected:
    void SetUp() override {
        Folder::SetUp();
        prefix = dir / "prefix";
        elsewhere = dir / "elsewhere";
        fs::create_directories(elsewhere);
        const fs::path cmake = FindProgram("cmake");
        ASSERT_FALSE(cmake.empty()) << "cmake is not on PATH";
        const auto installed = Testing::ProcessRunner::Run(cmake, {"--install", buildDir.string(), "--prefix", prefix.string()});
        ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;
    }

    // The installed game, headless, from a folder that is neither the build's nor the prefix's.
    Testing::ProcessResult Play(const std::string& script) {
        Write(elsewhere / "play.txt", script);
        return RunIn(elsewhere, prefix / "bin" / "quillora",
                     {"--headless", "--fixed-dt", "--data-dir", (dir / "data").string(), "--scene", "Game", "--script",
                      "play.txt"});
    }

    fs::path prefix;
    fs::path elsewhere;
};

TEST_F(InstallTest, PutsTheGameItsResourcesADesktopEntryAndIconsUnderThePrefix) {
    const fs::path binary = prefix / "bin" / "quillora";
    ASSERT_TRUE(fs::exists(binary));
    EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none);
    for (int pack = 1; pack <= 5; ++pack)
        EXPECT_TRUE(fs::is_regular_file(prefix / "share/quillora/resources/LevelPacks" / ("levelpack" + std::to_string(pack))))
            << pack;

    const std::string entry = ReadText(prefix / "share/applications/quillora.desktop");
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
    for (const std::string& line : std::vector<std::string>{"Type=Application", "Name=Quillora", "Icon=quillora", "Terminal=false",
                                   "Exec=" + binary.string(), "TryExec=" + binary.string()})
        EXPECT_NE(entry.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << entry;
    EXPECT_NE(entry.find("\nCategories=Game;"), std::string::npos) << entry;
    EXPECT_EQ(entry.find('@'), std::string::npos) << "every placeholder filled in:\n" << entry;

    for (const int size : App::AppIcon::Sizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto png = prefix / "share/icons/hicolor" / folder / "apps/quillora.png";
        EXPECT_EQ(PngSize(png), std::make_pair(std::uint32_t(size), std::uint32_t(size))) << png;
    }
}

TEST_F(InstallTest, TheInstalledGameRunsFromAnotherFolderOnItsInstalledResources) {
    // tap-hex fails unless the level was read from the resources.
    const auto played = Play("frames 30\ntap-hex 0 0\nframes 2\nscreenshot shots/level.png\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(PngSize(elsewhere / "shots/level.png"), std::make_pair(540u, 960u)) << "relative to the working folder";
    EXPECT_TRUE(fs::exists(dir / "data/prefs.sqlite3"));

    const auto help = RunIn(elsewhere, prefix / "bin" / "quillora", {"--help"});
    EXPECT_NE(help.out.find(fs::canonical(prefix / "share/quillora/resources").string()), std::string::npos) << help.out;

    // Damage the installed copy only: the game must notice, so it is that copy it reads.
    Write(prefix / "share/quillora/resources/LevelPacks/levelpack5", "not a pack");
    const auto damaged = Play("frames 30\ntap-hex 0 0\nquit\n");
    EXPECT_NE(damaged.exitCode, 0);
    EXPECT_NE(damaged.err.find("levelpack5"), std::string::npos) << damaged.err;
}

}  // namespace

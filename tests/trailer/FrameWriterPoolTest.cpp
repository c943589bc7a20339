#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/FrameWriterPool.h"
#include "tools/TrailerRecorder.h"

namespace {

namespace fs = std::filesystem;

class FrameWriterPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("quillora-frames-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Frame(int number) const { return Game::TrailerRecorder::FramePath(dir.string(), number); }

    // The frames named so far: their numbers must run 1..n without a gap.
    std::vector<int> NamedFrames() const {
        std::vector<int> numbers;
        for (int n = 1; fs::exists(Frame(n)); ++n) numbers.push_back(n);
        return numbers;
    }

    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    static Platform::Bitmap Picture(int number) {
        Platform::Bitmap bitmap(2, 1);
        bitmap.pixels[0] = static_cast<std::uint8_t>(number);
        return bitmap;
    }

    fs::path dir;
};

// Writes the picture's first byte as text, slower for some frames so threads overtake each other.
void SlowUnevenWriter(const Platform::Bitmap& bitmap, const fs::path& file) {
    const int number = bitmap.pixels[0];
    std::this_thread::sleep_for(std::chrono::milliseconds(number % 3 == 0 ? 6 : 1));
    std::ofstream(file) << number;
}

TEST_F(FrameWriterPoolTest, EveryFrameIsWrittenUnderItsOwnNameAndNoneIsLost) {
    constexpr int Frames = 60;
    {
        Engine::FrameWriterPool pool(4, 3, SlowUnevenWriter);
        for (int n = 1; n <= Frames; ++n) pool.Write(Picture(n), Frame(n));
        EXPECT_EQ(pool.Finish(), std::nullopt);
    }
    ASSERT_EQ(NamedFrames().size(), static_cast<std::size_t>(Frames));
    EXPECT_EQ(FilesInFolder(), static_cast<std::size_t>(Frames)) << "no temporary file is left behind";
    for (int n = 1; n <= Frames; ++n) {
        std::ifstream in(Frame(n));
        int written = 0;
        in >> written;
        EXPECT_EQ(written, n);
    }
}

TEST_F(FrameWriterPoolTest, TheFolderAlwaysHoldsAnUnbrokenRunOfFrames) {
    constexpr int Frames = 48;
    Engine::FrameWriterPool pool(4, 4, SlowUnevenWriter);
    std::atomic<bool> writing = true;
    std::vector<std::string> gaps;
    std::thread watcher([&] {
        while (writing) {
            // Names are only ever added: once frame n is seen, every frame before it must be
            // there too, whatever was named meanwhile.
            int highest = Frames;
            while (highest > 0 && !fs::exists(Frame(highest))) --highest;
            for (int n = 1; n < highest; ++n)
                if (!fs::exists(Frame(n))) gaps.push_back(std::to_string(highest) + " before " + std::to_string(n));
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    for (int n = 1; n <= Frames; ++n) pool.Write(Picture(n), Frame(n));
    pool.Finish();
    writing = false;
    watcher.join();
    EXPECT_TRUE(gaps.empty()) << gaps.front();
    EXPECT_EQ(NamedFrames().size(), static_cast<std::size_t>(Frames));
}

TEST_F(FrameWriterPoolTest, AFullQueueHoldsTheCallerSoMemoryStaysBounded) {
    constexpr int Threads = 2;
    constexpr std::size_t Capacity = 3;
    Engine::FrameWriterPool pool(Threads, Capacity, SlowUnevenWriter);
    for (int n = 1; n <= 40; ++n) pool.Write(Picture(n), Frame(n));
    pool.Finish();
    // Queued pictures, one per busy thread and the one being handed over.
    EXPECT_LE(pool.PeakHeld(), Capacity + Threads + 1);
    EXPECT_GE(pool.PeakHeld(), Capacity) << "the writer is slower than the caller: the queue fills";
}

TEST_F(FrameWriterPoolTest, WithoutThreadsEachFrameIsOnDiskWhenWriteReturns) {
    Engine::FrameWriterPool pool(0, 1, SlowUnevenWriter);
    for (int n = 1; n <= 5; ++n) {
        pool.Write(Picture(n), Frame(n));
        EXPECT_TRUE(fs::exists(Frame(n))) << n;
    }
    EXPECT_EQ(pool.PeakHeld(), 1u);
}

TEST_F(FrameWriterPoolTest, AFailedFrameIsReportedAndTheFramesAfterItAreStillWritten) {
    std::mutex mutex;
    int calls = 0;
    Engine::FrameWriterPool pool(3, 2, [&](const Platform::Bitmap& bitmap, const fs::path& file) {
        {
            std::lock_guard lock(mutex);
            ++calls;
        }
        if (bitmap.pixels[0] == 4) throw std::runtime_error("disk full at frame 4");
        SlowUnevenWriter(bitmap, file);
    });
    for (int n = 1; n <= 10; ++n) pool.Write(Picture(n), Frame(n));
    const auto failure = pool.Finish();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "disk full at frame 4");
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(fs::exists(Frame(4)));
    for (int n : {1, 2, 3, 5, 10}) EXPECT_TRUE(fs::exists(Frame(n))) << n;
}

struct NameCase {
    std::string folder;
    int frame;
    std::string path;
};

class FramePathTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FramePathTest, FramesAreNumberedWithEightDigits) {
    EXPECT_EQ(Game::TrailerRecorder::FramePath(GetParam().folder, GetParam().frame), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Names, FramePathTest,
                         ::testing::Values(NameCase{"Screenshots/trailer", 1, "Screenshots/trailer/frame_00000001.png"},
                                           NameCase{"Screenshots/trailer", 1199,
                                                    "Screenshots/trailer/frame_00001199.png"},
                                           NameCase{"out", 12345678, "out/frame_12345678.png"}));

}  // namespace

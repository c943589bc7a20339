#include <gtest/gtest.h>

#include <vector>

#include "levels/ShippedRead.h"

namespace {

bool latePending = false;
bool LatePending() { return latePending; }

class ShippedReadTest : public testing::Test {
protected:
    void SetUp() override { latePending = false; }

    // Asks for the table once per step, reading it whenever it is due.
    static std::vector<bool> Run(const std::vector<bool>& pending) {
        Engine::ShippedRead read(LatePending);
        std::vector<bool> dues;
        for (bool isPending : pending) {
            latePending = isPending;
            dues.push_back(read.Due());
            if (dues.back()) read.Reading();
        }
        return dues;
    }
};

TEST_F(ShippedReadTest, WithEveryFileThereTheTableIsReadOnce) {
    EXPECT_EQ(Run({false, false, false}), (std::vector<bool>{true, false, false}));
}

TEST_F(ShippedReadTest, ATableReadBeforeTheLateFilesIsReadOnceMoreWhenTheyHaveCome) {
    EXPECT_EQ(Run({true, true, false, false}), (std::vector<bool>{true, false, true, false}));
}

}  // namespace

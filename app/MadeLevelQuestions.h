#pragma once

namespace App {

// What the page may ask about the levels the device makes: the level of a spec as the pack
// text `quillora-levelgen --daily` or `--endless` writes, so a test compares the two builds byte
// for byte; and how making it in slices goes, for the figures.
class MadeLevelQuestions {
public:
    // Sets the page's questions "made-level" (a spec's words: "daily YEAR MONTH DAY" or "endless
    // SIZE GRADE SEED", in numbers, sizes 0 Tiny .. 4 Huge) and "made-level-steps" (a budget in
    // microseconds, then a spec's words: the level made in steps of that budget, with the whole
    // time, the longest step in milliseconds and the count of steps, as JSON).
    static void Answer();
};

}  // namespace App

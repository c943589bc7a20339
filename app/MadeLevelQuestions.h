#pragma once

namespace App {

// What the page may ask about the levels the device makes, so that its tests and figures hand
// the worker the very jobs the game does.
class MadeLevelQuestions {
public:
    // Sets the page's question "made-level-job": a made level's words ("daily YEAR MONTH DAY" or
    // "endless SIZE GRADE SEED", in numbers, sizes 0 Tiny .. 4 Huge) answered with the input of
    // the side job that makes that level.
    static void Answer();
};

}  // namespace App

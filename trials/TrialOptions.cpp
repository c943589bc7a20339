/*
 * Turns the command line into a TrialOptions, starting from defaults that suit the machine and
 * process and overwriting them from left to right, so a repeated option keeps its last value. Bad
 * input leaves Parse as std::invalid_argument, which main prints together with the usage text.
 */
#include "trials/TrialOptions.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace Trials {

namespace {

std::uint64_t Number(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    try {
        if (!text.empty() && text[0] != '-') {
            // Base 0 lets the prefix choose: "0x10" is 16 and "010" is 8. For "12abc" `used` is 2
            // of 5 characters, so the text falls through to the throw below, as do values too
            // large for stoull. The test for '-' is there because stoull would wrap "-1" to a huge
            // number.
            const std::uint64_t value = std::stoull(text, &used, 0);
            if (used == text.size()) return value;
        }
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(option + " wants a non-negative number, not \"" + text + "\"");
}

int Count(const std::string& option, const std::string& text) {
    const std::uint64_t value = Number(option, text);
    if (value < 1 || value > 100000) throw std::invalid_argument(option + " wants a number from 1 to 100000");
    return static_cast<int>(value);
}

}  // namespace

std::string TrialOptions::Usage() {
    return "usage: quillora-crash-trials --game PROGRAM [--trials N] [--seed S] [--trial-seed S] [--jobs N]\n"
           "                             [--work DIR] [--keep]\n";
}

TrialOptions TrialOptions::Parse(const std::vector<std::string>& arguments) {
    TrialOptions options;
    // hardware_concurrency may return 0, and one core halves to 0, so max keeps at least one job.
    options.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency() / 2));
    options.workDir = std::filesystem::temp_directory_path() / ("quillora-crash-trials-" + std::to_string(::getpid()));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--keep") {
            options.keepFolders = true;
            continue;
        }
        // The next argument is taken as the value even if it looks like an option: "--game --keep"
        // sets the game to "--keep".
        if (i + 1 >= arguments.size()) throw std::invalid_argument(option + " wants a value");
        const std::string& value = arguments[++i];
        if (option == "--game")
            options.game = value;
        else if (option == "--trials")
            options.trials = Count(option, value);
        else if (option == "--seed")
            options.seed = Number(option, value);
        else if (option == "--trial-seed")
            options.trialSeed = Number(option, value);
        else if (option == "--jobs")
            options.jobs = Count(option, value);
        else if (option == "--work")
            options.workDir = value;
        else
            throw std::invalid_argument("unknown option " + option);
    }
    if (options.game.empty()) throw std::invalid_argument("--game PROGRAM is missing");
    return options;
}

}  // namespace Trials

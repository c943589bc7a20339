// Kills the game at random moments of a scripted session and checks what the next start finds.
#include <cstdio>
#include <exception>

#include "platform/TextResources.h"
#include "trials/TrialOptions.h"
#include "trials/TrialSeries.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "--help") {
        std::fputs(Trials::TrialOptions::Usage().c_str(), stdout);
        return 0;
    }
    try {
        Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR);
        return Trials::TrialSeries(Trials::TrialOptions::Parse(arguments)).Run();
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "quillora-crash-trials: %s\n%s", e.what(), Trials::TrialOptions::Usage().c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillora-crash-trials: %s\n", e.what());
        return 1;
    }
}

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/UsageError.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/SettingsError.h"

namespace {
constexpr int exitBadInput = 2;
constexpr int exitFailure = 1;
}  // namespace

int main(int argc, char** argv) {
    try {
        const App::Options options = App::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(App::CommandLine::HelpText().c_str(), stdout);
            return 0;
        }
        if (options.version) {
            std::printf("quillora %s\n", QUILLORA_VERSION);
            return 0;
        }
        // On the heap: in a browser Run never returns, and the page goes on calling frames of
        // an application that must outlive main's stack.
        auto application = std::make_unique<App::Application>(options);
        return application->Run();
    } catch (const App::UsageError& e) {
        Platform::Log::Error(e.what());
        return exitBadInput;
    } catch (const Platform::SettingsError& e) {
        Platform::Log::Error(e.what());
        return exitBadInput;
    } catch (const Platform::ScriptError& e) {
        Platform::Log::Error(e.what());
        return exitBadInput;
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
        return exitFailure;
    }
}

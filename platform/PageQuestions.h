#pragma once

#include <functional>
#include <string>

namespace Platform {

// Questions the page's own script asks the running program, each answered at once with a text:
// in a browser the page's tests and figures ask what the game alone can tell them. A desktop
// program is never asked, and keeps no answerers.
class PageQuestions {
public:
    using Answerer = std::function<std::string(const std::string& argument)>;

    static void Answer(const std::string& question, Answerer answerer);
};

}  // namespace Platform

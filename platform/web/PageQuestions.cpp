#include "platform/PageQuestions.h"

#include <emscripten.h>

#include <exception>
#include <map>
#include <string>
#include <utility>

namespace Platform {

namespace {

std::map<std::string, PageQuestions::Answerer>& Answerers() {
    static std::map<std::string, PageQuestions::Answerer> answerers;
    return answerers;
}

// The answer, or an error's words after "refused: " (a question nobody answers is one).
std::string Asked(const std::string& question, const std::string& argument) {
    try {
        const auto found = Answerers().find(question);
        if (found == Answerers().end()) {
            return "refused: no question " + question;
        }
        return found->second(argument);
    } catch (const std::exception& error) {
        return std::string("refused: ") + error.what();
    }
}

}  // namespace

void PageQuestions::Answer(const std::string& question, Answerer answerer) {
    Answerers()[question] = std::move(answerer);
}

}  // namespace Platform

// Called by the page (web/pre.js); the answer stays readable until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillora_ask(const char* question, const char* argument) {
    static std::string answer;
    answer = Platform::Asked(question, argument);
    return answer.c_str();
}

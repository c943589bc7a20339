#include "platform/PageQuestions.h"

namespace Platform {

void PageQuestions::Answer(const std::string&, Answerer) {}

}  // namespace Platform

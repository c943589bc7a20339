#include "platform/SideWork.h"

#include <emscripten.h>

#include <map>
#include <stdexcept>

namespace Platform {

struct SideWork::Worker {
    int ticket = 0;
    std::string output;
    bool failed = false;
    bool finished = false;
};

namespace {

// The work handed to the page's worker and not yet answered, by its ticket.
std::map<int, std::weak_ptr<SideWork::Worker>>& Waiting() {
    static std::map<int, std::weak_ptr<SideWork::Worker>> waiting;
    return waiting;
}

// web/side-work.js: hands the job to the worker and answers quillora_side_work_ended.
EM_JS(int, SideWorkStart, (const char* job, const char* input),
      { return Module.sideWork.start(UTF8ToString(job), UTF8ToString(input)); });

}  // namespace

SideWork::SideWork(const std::string& job, const std::string& input) : _worker(std::make_shared<Worker>()) {
    _worker->ticket = SideWorkStart(job.c_str(), input.c_str());
    Waiting()[_worker->ticket] = _worker;
}

SideWork::~SideWork() { Waiting().erase(_worker->ticket); }

bool SideWork::Done() { return _worker->finished; }

bool SideWork::Failed() { return Done() && _worker->failed; }

const std::string& SideWork::Output() const {
    if (!_worker->finished) throw std::logic_error("the side work is not done");
    if (_worker->failed) throw std::runtime_error(_worker->output);
    return _worker->output;
}

}  // namespace Platform

// Called by the page when the worker has answered a ticket; an answer nobody waits for any
// more is dropped.
extern "C" EMSCRIPTEN_KEEPALIVE void quillora_side_work_ended(int ticket, int failed, const char* output) {
    auto& waiting = Platform::Waiting();
    const auto found = waiting.find(ticket);
    if (found == waiting.end()) return;
    if (const auto worker = found->second.lock()) {
        worker->output = output;
        worker->failed = failed != 0;
        worker->finished = true;
    }
    waiting.erase(found);
}

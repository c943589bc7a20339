// The web build's worker program: the game's side jobs (making a level) run here, beside the
// page, so the page's frames never wait for them. The page hands it a job's name and input
// (web/side-work.js, through web/worker.js) and gets back its output.
#include <emscripten.h>

#include <exception>
#include <string>

#include "app/OfferedJobs.h"
#include "platform/SideJobs.h"

// "ok", a line break and the job's output, or "failed", a line break and why. The reply stays
// readable until the next job.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillora_side_job(const char* job, const char* input) {
    static std::string reply;
    try {
        // The page cannot take a job back: each one runs to its end.
        reply = "ok\n" + Platform::SideJobs::Run(job, input, [] { return false; });
    } catch (const std::exception& error) {
        reply = std::string("failed\n") + error.what();
    }
    return reply.c_str();
}

int main() {
    App::OfferedJobs::Offer();
    return 0;
}

#pragma once

namespace App {

// The side jobs (Platform::SideJobs) of the program: on the desktop the program runs them on its
// own threads; the web build runs them in its worker program (desktop/web-worker.cpp), which
// offers them there, and the page's program offers none, so it carries none of their code.
class OfferedJobs {
public:
    static void Offer();
};

}  // namespace App

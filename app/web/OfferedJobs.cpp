#include "app/OfferedJobs.h"

namespace App {

// The page's program hands its jobs to the worker program, which offers them itself.
void OfferedJobs::Offer() {}

}  // namespace App

#include "app/OfferedJobs.h"

#include "levelgen/lib/MadeLevelJob.h"
#include "platform/SideJobs.h"

namespace App {

void OfferedJobs::Offer() { Platform::SideJobs::Offer(LevelGen::MadeLevelJob::Name, LevelGen::MadeLevelJob::Make); }

}  // namespace App

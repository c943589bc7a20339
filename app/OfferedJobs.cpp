#include "app/OfferedJobs.h"

#include "levelgen/lib/LevelMakingJob.h"
#include "levelgen/lib/MadeLevelJob.h"
#include "platform/SideJobs.h"

namespace App {

void OfferedJobs::Offer() { Platform::SideJobs::Offer(LevelGen::MadeLevelJob::Name, LevelGen::LevelMakingJob::Make); }

}  // namespace App

// The crash-trial program's own logic, compiled into this test program: the build makes the
// program from trials/ alone, so its tests take the sources they check from there.
#include "trials/BoardModel.cpp"
#include "trials/KillPoint.cpp"
#include "trials/SeedSequence.cpp"
#include "trials/SessionScript.cpp"
#include "trials/SessionVerdict.cpp"
#include "trials/StoreSnapshot.cpp"
#include "trials/TrialOptions.cpp"

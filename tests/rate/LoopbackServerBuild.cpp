// Each test folder is its own program and the statistics tests' loopback server lives in theirs;
// it is compiled into this one too, so both areas test against the same server.
#include "tests/stats/LoopbackServer.cpp"

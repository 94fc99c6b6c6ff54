#pragma once

#include <ostream>
#include <string>

namespace fb {

// Whole-process timing workloads, built in code so that other engines can run the same work:
// "empty" (one object), "waits" (10,000 timed sequences looping on random waits) and
// "frisbees" (50 frisbee bodies in flight, a ray cast a frame, 100 animated objects).
// Each runs 600 frames of 1/60 s as fast as it can and prints
//   NAME frames=600 ms_per_frame=X startup_ms=Y
// with the peak resident memory on standard error. Returns the exit code.
int runPeerBench(const std::string& name, std::ostream& out);

}  // namespace fb

#pragma once
// Goals that a benchmark program states about its own figures. They are
// printed after the run, each with the figures it compares and whether this
// run met it. A goal whose runs were filtered out is left out.
#include <string>

namespace orvel::bench {

// The run `name` takes less than `seconds` per iteration.
void GoalUnder(const std::string& name, double seconds);
// The run `fast` is at least `factor` times faster than `slow`.
void GoalFaster(const std::string& fast, const std::string& slow, double factor);
// The run `name` takes at most `ratio` times as long as `peer`.
void GoalAtMost(const std::string& name, const std::string& peer, double ratio);

// The heaviest of the runs whose names start with `prefix` takes less than
// `seconds` per iteration.
void GoalHeaviestUnder(const std::string& prefix, double seconds);

// A figure measured inside a run rather than by one (seconds), reported and
// compared like a run's time per iteration.
void Figure(const std::string& name, double seconds);

// Used by the shared main: records every run and, after the run, prints the
// goals. Returns how many goals were missed.
int RunAndReportGoals();

}  // namespace orvel::bench

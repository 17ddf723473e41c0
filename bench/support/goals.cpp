/*
 * Keeps a list of goals and a table of seconds by name, and judges the one against the other once
 * the benchmarks have run. The registering functions only store what they are given; nothing is
 * looked up until RunAndReportGoals, so a goal may name a run that has not happened yet. That
 * function collects the time of each run through its reporter, lays the figures over them and then
 * goes through the goals in the order they were added. The list and the table live for the whole
 * program and have no lock.
 */
#include "goals.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace orvel::bench {
namespace {

enum class Kind { Under, Faster, AtMost, Heaviest };

struct Goal {
  Kind kind;
  std::string name;
  std::string peer;
  double bound;
};

// Built at the first call, so a goal can be added from a static initialiser in another source
// file, whichever is initialised first.
std::vector<Goal>& Goals() {
  static std::vector<Goal> goals;
  return goals;
}

std::map<std::string, double>& Figures() {
  static std::map<std::string, double> figures;
  return figures;
}

// Console output as usual, and the time per iteration of every run kept.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // Aggregates such as mean and median are left out, and a run without iterations would divide
      // by zero below.
      if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
      // The accumulated time is a total in seconds: 0.5 s over 1000 iterations is kept as 0.0005.
      // Repetitions share a name, so the last one stays.
      seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

std::string Time(double s) {
  char buf[32];
  // 0.0025 s prints as "2.500 ms", 0.00025 s as "250.00 us".
  if (s >= 1e-3)
    std::snprintf(buf, sizeof buf, "%.3f ms", s * 1e3);
  else
    std::snprintf(buf, sizeof buf, "%.2f us", s * 1e6);
  return buf;
}

}  // namespace

void GoalUnder(const std::string& name, double seconds) {
  Goals().push_back({Kind::Under, name, "", seconds});
}
void GoalFaster(const std::string& fast, const std::string& slow, double factor) {
  Goals().push_back({Kind::Faster, fast, slow, factor});
}
void GoalAtMost(const std::string& name, const std::string& peer, double ratio) {
  Goals().push_back({Kind::AtMost, name, peer, ratio});
}
void GoalHeaviestUnder(const std::string& prefix, double seconds) {
  Goals().push_back({Kind::Heaviest, prefix, "", seconds});
}
void Figure(const std::string& name, double seconds) {
  Figures()[name] = seconds;
}

int RunAndReportGoals() {
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Merged only after the runs, because a figure may be recorded inside one; it replaces a run of
  // the same name.
  for (const auto& [name, seconds] : Figures()) reporter.seconds[name] = seconds;
  int missed = 0, shown = 0;
  for (const Goal& g : Goals()) {
    if (g.kind == Kind::Heaviest) {
      std::string heaviest;
      // Below any real time, so it is still negative when no name has the prefix, and the goal is
      // then left out.
      double most = -1;
      for (const auto& [name, seconds] : reporter.seconds) {
        if (name.rfind(g.name, 0) == 0 && seconds > most) {
          most = seconds;
          heaviest = name;
        }
      }
      if (most < 0) continue;
      const bool met = most < g.bound;
      if (shown++ == 0) std::printf("\nGoals:\n");
      std::printf("  %s  heaviest of %s*: %s %s   goal < %s\n", met ? "met   " : "MISSED",
                  g.name.c_str(), heaviest.c_str(), Time(most).c_str(), Time(g.bound).c_str());
      if (!met) ++missed;
      continue;
    }
    const auto a = reporter.seconds.find(g.name);
    if (a == reporter.seconds.end()) continue;
    double figure = a->second;
    bool met = false;
    char line[512];
    if (g.kind == Kind::Under) {
      met = figure < g.bound;
      std::snprintf(line, sizeof line, "%-52s %12s   goal < %s", g.name.c_str(), Time(figure).c_str(),
                    Time(g.bound).c_str());
    } else {
      const auto b = reporter.seconds.find(g.peer);
      if (b == reporter.seconds.end()) continue;
      if (g.kind == Kind::Faster) {
        // Slow over fast: 8 us against 2 us gives 4, which meets a goal of 3.
        const double factor = b->second / figure;
        met = factor >= g.bound;
        std::snprintf(line, sizeof line, "%-52s %12s = %.4g x faster than %s (%s)   goal >= %g x",
                      g.name.c_str(), Time(figure).c_str(), factor, g.peer.c_str(),
                      Time(b->second).c_str(), g.bound);
      } else {
        // The other way up, so smaller is better: 3 us against a peer's 2 us gives 1.5 and misses
        // a goal of 1.2.
        const double ratio = figure / b->second;
        met = ratio <= g.bound;
        std::snprintf(line, sizeof line, "%-52s %12s = %.3f x %s (%s)   goal <= %g x",
                      g.name.c_str(), Time(figure).c_str(), ratio, g.peer.c_str(),
                      Time(b->second).c_str(), g.bound);
      }
    }
    if (shown++ == 0) std::printf("\nGoals:\n");
    std::printf("  %s  %s\n", met ? "met   " : "MISSED", line);
    if (!met) ++missed;
  }
  if (shown > 0) std::printf("%d of %d goals met\n", shown - missed, shown);
  std::fflush(stdout);
  // Goals left out for want of a run count neither as shown nor as missed.
  return missed;
}

}  // namespace orvel::bench

// Times ORVEL's start-up beside a minimal Qt Widgets program under one X
// server: each run spawns the program and waits for its first top-level
// window to be mapped; the two programs alternate so that both see the same
// machine. Then reads their resident memory, and ORVEL's after every exercise
// window has been opened once (orvel_memory_probe). Prints medians, ratios
// and the goals. With SETUP, also times ORVEL started with that set-up file
// until the set-up's exercise window is mapped (its second window), beside
// ORVEL's start-up without one.
//   startup_harness ORVEL PEER PROBE [RUNS] [SETUP]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0);
}

struct Run {
  double mappedMs = -1;
  long residentKb = -1;
};

class Harness {
 public:
  bool Connect() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    return true;
  }

  // Spawns `program` (with `argument`, if any), waits for its `windows`-th
  // mapped top-level window (at most 20 s), lets it settle, reads its memory
  // and ends it.
  Run Measure(const std::string& program, const std::string& argument = {}, int windows = 1) {
    Drain();
    Run run;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      if (argument.empty())
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      else
        execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    int mapped = 0;
    while (run.mappedMs < 0 && Clock::now() - start < std::chrono::seconds(20)) {
      poll(&fd, 1, 50);
      while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
            !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect && run.mappedMs < 0 &&
            ++mapped == windows)
          run.mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::free(e);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    run.residentKb = ResidentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return run;
  }

 private:
  void Drain() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) std::free(e);
  }
  xcb_connection_t* connection_ = nullptr;
};

// Runs the probe and reads its two figures.
bool Probe(const std::string& probe, long& atStart, long& allWindows) {
  const std::string command = "QT_QPA_PLATFORM=xcb '" + probe + "' 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return false;
  char key[64];
  long value = 0;
  while (std::fscanf(out, "%63s %ld", key, &value) == 2) {
    if (std::string(key) == "rss_start_kb") atStart = value;
    if (std::string(key) == "rss_all_windows_kb") allWindows = value;
  }
  return pclose(out) == 0 && atStart > 0 && allWindows > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_harness ORVEL PEER PROBE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 7;
  Harness harness;
  if (!harness.Connect()) {
    std::fprintf(stderr, "startup_harness: no X server (run it under xvfb-run)\n");
    return 1;
  }
  std::vector<double> orvelMs, peerMs, orvelKb, peerKb;
  harness.Measure(argv[2]);  // warms the caches for both
  harness.Measure(argv[1]);
  for (int i = 0; i < runs; ++i) {
    for (int which = 0; which < 2; ++which) {
      const Run r = harness.Measure(argv[1 + ((i + which) % 2)]);
      const bool orvel = (i + which) % 2 == 0;
      if (r.mappedMs < 0) {
        std::fprintf(stderr, "startup_harness: %s mapped no window\n", argv[orvel ? 1 : 2]);
        return 1;
      }
      (orvel ? orvelMs : peerMs).push_back(r.mappedMs);
      (orvel ? orvelKb : peerKb).push_back(static_cast<double>(r.residentKb));
    }
  }
  long probeStart = 0, probeAll = 0;
  if (!Probe(argv[3], probeStart, probeAll)) {
    std::fprintf(stderr, "startup_harness: the memory probe failed\n");
    return 1;
  }
  const double oMs = Median(orvelMs), pMs = Median(peerMs);
  const double oKb = Median(orvelKb), pKb = Median(peerKb);
  std::printf("start-up to the mapped main window (median of %d, alternating):\n", runs);
  std::printf("  ORVEL %.1f ms, minimal Qt program %.1f ms, ratio %.2f (goal <= 1.50)\n", oMs, pMs,
              oMs / pMs);
  if (argc > 5) {
    // ORVEL with and without the set-up, alternating.
    std::vector<double> withMs, withoutMs;
    for (int i = 0; i < runs; ++i) {
      const Run with = harness.Measure(argv[1], argv[5], 2);
      const Run without = harness.Measure(argv[1]);
      if (with.mappedMs < 0 || without.mappedMs < 0) {
        std::fprintf(stderr, "startup_harness: ORVEL with %s mapped no exercise window\n", argv[5]);
        return 1;
      }
      withMs.push_back(with.mappedMs);
      withoutMs.push_back(without.mappedMs);
    }
    const double w = Median(withMs), wo = Median(withoutMs);
    std::printf("start-up with the set-up %s to its mapped exercise window: %.1f ms; without: %.1f ms "
                "to the main window; ratio %.2f (goal <= 1.10)\n",
                argv[5], w, wo, w / wo);
  }
  std::printf("resident memory after start: ORVEL %.1f MB, minimal %.1f MB, ratio %.2f\n",
              oKb / 1024, pKb / 1024, oKb / pKb);
  std::printf("resident memory after every exercise window opened once: ORVEL %.1f MB, "
              "ratio to minimal %.2f (goal <= 2.00)\n",
              probeAll / 1024.0, probeAll / pKb);
  return 0;
}

// Start-up of the editor against a bare Qt program, and the cost of one full redisplay.
//
// The start is measured as a user starts the editor: build/lz9-editor and the bare window
// (bare_window.cpp) are spawned as programs of their own, alternately, under the offscreen
// platform with LZ9_EXIT_AFTER_FIRST_FRAME=1. A run's time is from just before the spawn to
// the clock reading the program prints when its main window's first frame is done; its peak
// RSS is the ru_maxrss wait4 reports. The counters are medians over the pairs; the aim is a
// time_ratio within 4.6 and an rss_ratio within 1.6.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "image/EditorState.h"
#include "midi/MidiSystem.h"
#include "midi/PortMidiSystem.h"
#include "ui/Dialogs.h"

extern char** environ;

namespace {

struct ChildRun {
  double seconds = 0;
  double peakMb = 0;
  bool ok = false;
};

ChildRun SpawnChild(const char* program) {
  ChildRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::string self(program);
  std::vector<char*> args = {self.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program, &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return run;
  }
  std::string out;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof(buf))) > 0;)
    out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  const long long frameDone = std::atoll(out.c_str());
  const long long started =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  run.seconds = static_cast<double>(frameDone - started) * 1e-9;
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = frameDone > started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One iteration is one pair; the order within a pair alternates, so that drift in the
// machine's load and warm caches favour neither program.
void BM_StartEditorVersusBareQt(benchmark::State& state) {
  std::vector<double> editorMs, bareMs, editorMb, bareMb, timeRatio, rssRatio;
  bool editorFirst = true;
  for (auto _ : state) {
    ChildRun e, b;
    if (editorFirst) {
      e = SpawnChild(LZ9_EDITOR_PATH);
      b = SpawnChild(LZ9_BARE_WINDOW_PATH);
    } else {
      b = SpawnChild(LZ9_BARE_WINDOW_PATH);
      e = SpawnChild(LZ9_EDITOR_PATH);
    }
    editorFirst = !editorFirst;
    if (!e.ok || !b.ok) {
      state.SkipWithError("a program did not report its first frame");
      return;
    }
    editorMs.push_back(e.seconds * 1e3);
    bareMs.push_back(b.seconds * 1e3);
    editorMb.push_back(e.peakMb);
    bareMb.push_back(b.peakMb);
    timeRatio.push_back(e.seconds / b.seconds);
    rssRatio.push_back(e.peakMb / b.peakMb);
    state.SetIterationTime(e.seconds);
  }
  state.counters["editor_ms"] = Median(editorMs);
  state.counters["bare_ms"] = Median(bareMs);
  state.counters["time_ratio"] = Median(timeRatio);
  state.counters["editor_peak_mb"] = Median(editorMb);
  state.counters["bare_peak_mb"] = Median(bareMb);
  state.counters["rss_ratio"] = Median(rssRatio);
}
BENCHMARK(BM_StartEditorVersusBareQt)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

class NoMidi : public lz9::MidiSystem {
 public:
  int CountDevices() override { return 0; }
  std::optional<lz9::MidiDeviceInfo> GetDeviceInfo(int) override { return std::nullopt; }
  int OpenOutput(int, int32_t, int32_t, std::unique_ptr<lz9::MidiStream>*) override { return -1; }
  int OpenInput(int, int32_t, std::unique_ptr<lz9::MidiStream>*) override { return -1; }
  std::string ErrorText(int) override { return {}; }
};

void BM_InitialDisplay(benchmark::State& state) {
  auto m = std::make_unique<EditorState>();
  lz9::QtDialogs dialogs;
  NoMidi midi;
  lz9::MainWindow window(*m, dialogs, midi);
  for (auto _ : state) window.InitialDisplay();
}
BENCHMARK(BM_InitialDisplay)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LZ9_EXIT_AFTER_FIRST_FRAME", "1", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

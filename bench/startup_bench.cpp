// Start-up of the editor against a bare Qt program, and the cost of one full
// redisplay. The start is measured in child processes of this program, run
// with --child=editor or --child=bare: from spawning the child to the child
// reporting its main window shown and painted. Peak RSS comes from the
// child's resource usage.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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

std::string g_self;

// Shows `w`, waits for it to be exposed, paints it once and tells the parent.
int ShowAndReport(QApplication& app, QWidget& w) {
  w.show();
  while (!w.windowHandle() || !w.windowHandle()->isExposed()) app.processEvents();
  w.repaint();
  app.processEvents();
  const char done = '1';
  if (write(STDOUT_FILENO, &done, 1) != 1) return 1;
  return 0;
}

int RunChild(const std::string& mode, int argc, char** argv) {
  QApplication app(argc, argv);
  if (mode == "bare") {
    QMainWindow window;
    window.resize(1150, 790);
    return ShowAndReport(app, window);
  }
  auto state = std::make_unique<EditorState>();
  lz9::QtDialogs dialogs;
  lz9::PortMidiSystem midi;
  lz9::MainWindow window(*state, dialogs, midi);
  return ShowAndReport(app, window);
}

struct ChildRun {
  double seconds = 0;
  long peakKb = 0;
  bool ok = false;
};

ChildRun SpawnChild(const char* mode) {
  ChildRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const std::string arg = std::string("--child=") + mode;
  std::vector<char*> args = {g_self.data(), const_cast<char*>(arg.c_str()), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, g_self.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return run;
  }
  char byte = 0;
  const bool shown = read(fds[0], &byte, 1) == 1;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakKb = usage.ru_maxrss;
  run.ok = shown && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// Both programs alternate, so drift in the machine's load hits both alike.
void BM_StartEditorVersusBareQt(benchmark::State& state) {
  std::vector<double> editor, bare;
  long peakKb = 0;
  for (auto _ : state) {
    const ChildRun e = SpawnChild("editor");
    const ChildRun b = SpawnChild("bare");
    if (!e.ok || !b.ok) {
      state.SkipWithError("a child failed to start");
      return;
    }
    editor.push_back(e.seconds);
    bare.push_back(b.seconds);
    peakKb = std::max(peakKb, e.peakKb);
    state.SetIterationTime(e.seconds);
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  const double me = median(editor), mb = median(bare);
  state.counters["editor_ms"] = me * 1e3;
  state.counters["bare_qt_ms"] = mb * 1e3;
  state.counters["ratio"] = mb > 0 ? me / mb : 0;
  state.counters["editor_peak_rss_mb"] = peakKb / 1024.0;
}
BENCHMARK(BM_StartEditorVersusBareQt)
    ->Iterations(15)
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
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  g_self = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string(argv[0]);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--child=", 8) == 0) return RunChild(argv[i] + 8, 1, argv);
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

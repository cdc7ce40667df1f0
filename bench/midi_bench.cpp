// Real-timer dump and load against the simulated device, which answers at the
// MIDI wire rate (3125 bytes per second). Reports the dump's total time against
// its pacing (1000 ms + 512 x 50 ms), the mean and 99th percentile of the
// interval between frames, and the load's total time against the wire time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "../tests/support/FakeDialogs.h"
#include "../tests/support/FakeMidiSystem.h"
#include "app/MainWindow.h"
#include "image/DeviceImage.h"
#include "midi/MidiCommands.h"

namespace {

using Clock = std::chrono::steady_clock;
using lz9::FakeMidiSystem;

constexpr double kWireBytesPerSecond = 3125.0;

// The window holds references to the state, the dialogs and the MIDI system, so it is declared
// last: members are destroyed in reverse order, and it goes before them.
struct Rig {
  std::unique_ptr<EditorState> m = std::make_unique<EditorState>();
  lz9::FakeDialogs dialogs;
  FakeMidiSystem midi;
  std::unique_ptr<lz9::MainWindow> w;
  Rig() {
    midi.devices = {lz9::MidiDeviceInfo{"Sim", true, true}};
    w = std::make_unique<lz9::MainWindow>(*m, dialogs, midi);
    for (QComboBox* p :
         {w->Midi().Controls().ChooseMidiIn_PopMenu, w->Midi().Controls().ChooseMidiOut_PopMenu}) {
      {
        // The blocker's scope ends before the emit below; were it still alive, it would swallow
        // that signal too.
        QSignalBlocker b(p);
        p->setCurrentIndex(0);
      }
      // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is raised by
      // hand.
      emit p->activated(0);  // the user's pick
    }
  }
  // Runs the event loop until the transfer window has gone.
  double RunToEnd() {
    const auto start = Clock::now();
    QEventLoop loop;
    QTimer poll;
    // The check runs from a timer inside the loop, since a quit() before exec() would have no
    // effect. With a 5 ms poll, the end is noticed up to about 5 ms late.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!w->Midi().TransferRunning()) loop.quit();
    });
    poll.start(5);
    loop.exec();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
};

void BM_DumpRealTimers(benchmark::State& state) {
  for (auto _ : state) {
    Rig rig;
    rig.dialogs.yesNo = {true};
    const auto start = Clock::now();
    rig.w->Midi().DataDump_Action();
    rig.RunToEnd();
    const double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::vector<double> gaps;
    // Starts at 1 because n frames have n - 1 intervals; with no frame or a single one, gaps stays
    // empty and the mean and percentile below fall back to 0.
    for (size_t i = 1; i < rig.midi.sent.size(); ++i)
      gaps.push_back(std::chrono::duration<double, std::milli>(rig.midi.sent[i].time -
                                                               rig.midi.sent[i - 1].time)
                         .count());
    std::sort(gaps.begin(), gaps.end());
    double mean = 0;
    for (double g : gaps) mean += g;
    mean = gaps.empty() ? 0 : mean / gaps.size();
    // Needs the sorted order. The index is rounded down: for 511 gaps, 0.99 x 510 = 504.9 picks
    // element 504.
    const double p99 = gaps.empty() ? 0 : gaps[static_cast<size_t>(0.99 * (gaps.size() - 1))];
    state.SetIterationTime(total / 1000.0);
    state.counters["total_ms"] = total;
    state.counters["pacing_ms"] = 1000 + 512 * 50;
    // Signed deviation from the 26600 ms pacing: a total of 26866 ms gives +1 percent.
    state.counters["off_pacing_pct"] = 100.0 * (total - (1000 + 512 * 50)) / (1000 + 512 * 50);
    state.counters["gap_mean_ms"] = mean;
    state.counters["gap_p99_ms"] = p99;
    state.counters["frames"] = static_cast<double>(rig.midi.sent.size());
  }
}
// A single dump is paced to take over 26 seconds, hence one iteration. Manual time leaves the
// building of the rig out of the result.
BENCHMARK(BM_DumpRealTimers)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadRealTimers(benchmark::State& state) {
  for (auto _ : state) {
    Rig rig;
    rig.m->SysExBuffer[12][30] = 66;  // the device's image differs from the editor's
    lz9::MakeOutputFile(*rig.m);
    rig.midi.answer.assign(rig.m->OutBuffer.begin(), rig.m->OutBuffer.begin() + lz9::kFileBytes);
    // Puts the baseline byte back once the answer has been serialised, so a 66 found here
    // afterwards must have come in through the load.
    rig.m->SysExBuffer[12][30] = rig.m->SysExBufferOld[12][30];
    rig.midi.bytesPerSecond = kWireBytesPerSecond;
    rig.dialogs.yesNo = {true};
    const auto start = Clock::now();
    rig.w->Midi().DataLoad_Action();
    rig.RunToEnd();
    const double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // 70656 bytes at 3125 per second make 22609.92 ms, the least time the answer can take on the
    // wire.
    const double wire = 1000.0 * lz9::kFileBytes / kWireBytesPerSecond;
    state.SetIterationTime(total / 1000.0);
    state.counters["total_ms"] = total;
    state.counters["wire_ms"] = wire;
    state.counters["over_wire_ms"] = total - wire;
    state.counters["committed"] = rig.m->SysExBuffer[12][30] == 66 && rig.m->SysExType == 1;
    state.counters["events_left"] = static_cast<double>(rig.midi.input.size());
  }
}
BENCHMARK(BM_LoadRealTimers)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Has to precede QApplication, which chooses its platform plugin when constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

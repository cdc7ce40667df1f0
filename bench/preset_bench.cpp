// Selecting a preset: the list change that redraws the title, the 26 switch
// boxes and all 64 selectors (and the loop order). Target: 5 ms at most.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <memory>

#include "../tests/support/FakeDialogs.h"
#include "../tests/support/FakeMidiSystem.h"
#include "app/MainWindow.h"

namespace {

void BM_SelectPreset(benchmark::State& state) {
  auto m = std::make_unique<EditorState>();
  lz9::FakeDialogs dialogs;
  lz9::FakeMidiSystem midi;
  lz9::MainWindow w(*m, dialogs, midi);
  auto* list = w.findChild<QListWidget*>(QStringLiteral("List_Preset"));
  auto* probe = w.findChild<QComboBox*>(QStringLiteral("Pc1Ch_CmbBox"));
  if (!list || list->count() != 361 || !probe || probe->count() == 0) {
    state.SkipWithError("the preset page's controls are not built");
    return;
  }
  // Every row different, so every selector changes on each selection.
  for (int r = 0; r <= 360; ++r) {
    for (int b = 40; b < 104; ++b) m->SysExBuffer[r][b] = static_cast<uint8_t>((r + b) % 16);
    for (int b = 0; b < 4; ++b) m->SysExBuffer[r][b] = static_cast<uint8_t>(r % 2 ? 127 : 0);
  }
  int row = 0;
  for (auto _ : state) {
    row = (row + 1) % 361;
    list->setCurrentRow(row);  // the list's own selection signal runs the page's handler
    int shown = probe->currentIndex();
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_SelectPreset)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

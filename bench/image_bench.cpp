// Whole-image operations against a plain copy of the same 70656 bytes.
// Target: serialisation, validation and commit each within 10x of the copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "image/DeviceImage.h"

namespace {

// Gives the benchmarks a state whose InBuffer holds a stream that MakeOutputFile itself wrote. The
// copy has to come last, because OutBuffer is only filled by the call before it.
std::unique_ptr<EditorState> CommittedModule() {
  auto m = std::make_unique<EditorState>();
  lz9::InitialLoad(*m);
  lz9::ArrangeData(*m);
  lz9::MakeOutputFile(*m);
  std::memcpy(m->InBuffer.data(), m->OutBuffer.data(), lz9::kFileBytes);
  return m;
}

void BM_Memcpy70656(benchmark::State& state) {
  std::vector<uint8_t> from(lz9::kFileBytes, 0x55), to(lz9::kFileBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    // Makes the compiler treat the copied bytes as read, so it cannot drop a copy whose result
    // nobody uses.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * lz9::kFileBytes);
}

void BM_MakeOutputFile(benchmark::State& state) {
  auto m = CommittedModule();
  for (auto _ : state) {
    lz9::MakeOutputFile(*m);
    benchmark::DoNotOptimize(m->OutBuffer.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * lz9::kFileBytes);
}

void BM_CheckInput(benchmark::State& state) {
  auto m = CommittedModule();
  for (auto _ : state) {
    lz9::CheckInput(*m);
    benchmark::DoNotOptimize(m->ErrorCheck);
    benchmark::ClobberMemory();
  }
  // The verdict is tested once, after the loop, which keeps the test out of the timing. A refusal
  // reports an error instead of passing off the time of a rejected stream as a result.
  if (m->ErrorCheck != 0) state.SkipWithError("the default stream was refused");
  state.SetBytesProcessed(state.iterations() * lz9::kFileBytes);
}

void BM_ArrangeData(benchmark::State& state) {
  auto m = CommittedModule();
  // Validation runs once before the loop, so only the commit is timed, repeated over the same
  // input.
  lz9::CheckInput(*m);
  for (auto _ : state) {
    lz9::ArrangeData(*m);
    benchmark::DoNotOptimize(m->SysExBuffer.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * lz9::kFileBytes);
}

BENCHMARK(BM_Memcpy70656);
BENCHMARK(BM_MakeOutputFile);
BENCHMARK(BM_CheckInput);
BENCHMARK(BM_ArrangeData);

}  // namespace

BENCHMARK_MAIN();

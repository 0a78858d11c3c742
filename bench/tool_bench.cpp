// ny94tool's own work in one process: recalc_all of the largest return in
// the tool's temp work file mode (in memory, kept open), and the batch of
// 2,000 small returns with --summary on one thread and on every core.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <thread>

#include "recalc/recalc.h"
#include "tool/batch.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"
#include "tool_returns.h"

namespace {

namespace fs = std::filesystem;


void BM_ToolRecalcAll150Copies(benchmark::State& state) {
  ny94::bench::BenchDir dir("ny94-tool-bench");
  const fs::path file = dir.path / "LARGE.NY4";
  ny94::tool::ToolSession session;
  std::string error;
  if (!ny94::bench::write_large_return(file) || !ny94::tool::start_session(session, ny94::bench::kTool.c_str(), error) ||
      !ny94::tool::load_return_file(session, file.string(), error))
    return state.SkipWithError(("the return could not be loaded: " + error).c_str());
  auto& forms = session.program->forms;
  ny94::recalc::recalc_all(forms);  // the first pass stores every copy once
  for (auto _ : state) ny94::recalc::recalc_all(forms);
  state.SetLabel(std::to_string(forms.ret.copies.count) + " supporting copies");
}
BENCHMARK(BM_ToolRecalcAll150Copies)->Unit(benchmark::kMicrosecond);

void BM_ToolBatchSummary2000(benchmark::State& state) {
  ny94::bench::BenchDir dir("ny94-tool-bench");
  ny94::tool::BatchOptions options;
  options.files = ny94::bench::write_small_returns(dir.path, 2000);
  if (options.files.size() != 2000) return state.SkipWithError("the returns could not be written");
  options.summary = true;
  options.jobs = static_cast<int>(state.range(0));
  options.argv0 = ny94::bench::kTool.c_str();
  std::FILE* null = std::fopen("/dev/null", "w");
  options.out = null;
  const ny94::tool::BatchCommand* calc = ny94::tool::find_batch_command("calc");
  for (auto _ : state) {
    if (ny94::tool::run_batch(*calc, options) != 0) {
      state.SkipWithError("a return failed");
      break;
    }
  }
  std::fclose(null);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2000);
  state.SetLabel(std::to_string(options.jobs) + " threads");
}
BENCHMARK(BM_ToolBatchSummary2000)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

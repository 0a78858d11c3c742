// ny94tool's print and audit in one process: the largest return into a PDF
// (once, and nine copies of it: the long job whose pages stream into the
// file), and the batches of small returns to PDF files and audited, on one
// thread and on every core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string_view>
#include <thread>

#include "tool/batch.h"
#include "tool/tool_files.h"
#include "tool/tool_print.h"
#include "tool/tool_session.h"
#include "tool_returns.h"

namespace {

namespace fs = std::filesystem;


long peak_rss_kb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

void print_large(benchmark::State& state, char copies) {
  ny94::bench::BenchDir dir("ny94-print-tool-bench");
  const fs::path file = dir.path / "LARGE.NY4";
  const std::string pdf = (dir.path / "LARGE.pdf").string();
  ny94::tool::ToolSession session;
  std::string error;
  if (!ny94::bench::write_large_return(file) || !ny94::tool::start_session(session, ny94::bench::kTool.c_str(), error) ||
      !ny94::tool::load_return_file(session, file.string(), error))
    return state.SkipWithError(("the return could not be loaded: " + error).c_str());
  session.program->forms.options.print.copies = copies;
  ny94::tool::PrintResult r;
  const long before = peak_rss_kb();
  for (auto _ : state) {
    r = ny94::tool::print_loaded_return(session, pdf, ny94::print::Destination::pdf, 0, '1');
    if (!r.ok) return state.SkipWithError(r.error.c_str());
  }
  state.SetLabel(std::to_string(r.pages) + " pages, " + std::to_string(fs::file_size(pdf)) + " bytes; peak memory " +
                 std::to_string(before) + " KB before, " + std::to_string(peak_rss_kb()) + " KB after");
}

void BM_ToolPrintLargeToPdf(benchmark::State& state) { print_large(state, '1'); }
void BM_ToolPrintLargeNineCopiesToPdf(benchmark::State& state) { print_large(state, '9'); }
BENCHMARK(BM_ToolPrintLargeToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolPrintLargeNineCopiesToPdf)->Unit(benchmark::kMillisecond);

void batch(benchmark::State& state, const char* command, int count) {
  ny94::bench::BenchDir dir("ny94-print-tool-bench");
  ny94::tool::BatchOptions options;
  options.files = ny94::bench::write_small_returns(dir.path, count);
  if (options.files.size() != static_cast<size_t>(count)) return state.SkipWithError("the returns could not be written");
  options.jobs = static_cast<int>(state.range(0));
  options.argv0 = ny94::bench::kTool.c_str();
  options.pdf_dir = (dir.path / "pdf").string();
  fs::create_directories(options.pdf_dir);
  std::FILE* null = std::fopen("/dev/null", "w");
  options.out = null;
  const ny94::tool::BatchCommand* c = ny94::tool::find_batch_command(command);
  // The audit reports on the small returns (they lack the taxpayer's
  // number and address): exit code 1 is the audit's answer, not a failure.
  const int expected = ny94::tool::run_batch(*c, options);
  if (expected != 0 && std::string_view(command) != "audit") return state.SkipWithError("a return failed");
  for (auto _ : state) {
    if (ny94::tool::run_batch(*c, options) != expected) {
      state.SkipWithError("the batch gave another answer");
      break;
    }
  }
  std::fclose(null);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
  state.SetLabel(std::to_string(options.jobs) + " threads");
}

const int kCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

void BM_ToolBatchPrint200(benchmark::State& state) { batch(state, "print", 200); }
void BM_ToolBatchAudit2000(benchmark::State& state) { batch(state, "audit", 2000); }
BENCHMARK(BM_ToolBatchPrint200)->Arg(1)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToolBatchAudit2000)->Arg(1)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

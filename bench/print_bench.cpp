// The complete print job of a large IT-201 (every supporting form it can
// hold, ten W-2s, the NYC-203 and Y-203 copies and ten statements) into a
// print file and into a PDF.  Until the real layouts land, every form
// prints a layout of our own: one page of 60 lines, each a caption and a
// field of the form at column 50, in the Draft and Data sections.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <string>

#include "base/layout_codes.h"
#include "bench_program.h"
#include "print/driver.h"
#include "print/output.h"
#include "print/print_job.h"

namespace {

namespace fs = std::filesystem;

std::string fixture_layout(int fields) {
  std::string out;
  for (char mode : {'1', '2'}) {
    using namespace ny94::layout;
    const auto code = [](uint8_t b) { return static_cast<char>(b); };
    out += std::string("//") + mode + code(kPageStart) + "1";
    out += code(kKeyword) + std::string("NAME*") + code(kLineEnd);
    for (int i = 0; i < 60; ++i) {
      out += "Line " + std::to_string(i + 1) + " of the form";
      out += code(kGoColumn) + std::string("\x32");
      out += code(kField) + std::string(1, static_cast<char>(fields > 0 ? i % fields : 0));
      out += code(kLineEnd);
    }
    out += code(kPageEnd);
  }
  return out;
}

struct PrintBench {
  PrintBench() {
    if (!b.ok) return;
    auto& f = b.forms();
    b.add_supporting_forms();
    ny94::screen::load_screen(f.screen, 1);
    const auto fields = f.screen.store.forms.fields;
    for (size_t i = 0; i < fields.size() && statements < 10; ++i) {
      if (fields[i].linked_form != 25) continue;
      ny94::model::attach_copy(f, 25, 0, static_cast<int>(i));
      ++statements;
    }
    dir = fs::temp_directory_path() / ("ny94-print-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(NY94_PROGRAM_DIR))
      if (e.path().extension() == ".DRV") fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    for (int form = 1; form <= 26; ++form) {
      ny94::screen::load_screen(f.screen, form);
      const std::string name = f.screen.forms[static_cast<size_t>(form)].name;
      std::ofstream(dir / ((form == 8 ? std::string("NY203ATT") : name) + ".P94"), std::ios::binary)
          << fixture_layout(static_cast<int>(f.screen.store.forms.fields.size()));
    }
    const std::string dos = b.machine.drives.dos_path_of(dir.string());
    b.machine.drives.change_directory(dos);
    f.options.print.print_path = dos;
    f.options.print.output_to_printer = 'N';
    f.options.print.print_empty_pages = 'Y';
    ny94::print::load_driver(f);
    f.ret.name = "BENCH   ";
  }
  ~PrintBench() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  int job() {
    auto& f = b.forms();
    ny94::print::Output out(f);
    ny94::print::Job j(f, out);
    j.return_name = f.ret.name;
    const int result = ny94::print::print_return(j, ny94::print::PrintHooks{});
    out.close();
    return result;
  }
  ny94::bench::BenchProgram b;
  fs::path dir;
  int statements = 0;
};

void run(benchmark::State& state, char pdf) {
  PrintBench p;
  if (!p.b.ok) return state.SkipWithError("start-up failed");
  p.b.forms().options.print.output_to_pdf = pdf;
  if (p.job() != 1) return state.SkipWithError("the job did not print");
  for (auto _ : state) benchmark::DoNotOptimize(p.job());
  const fs::path file = p.dir / (pdf == 'Y' ? "BENCH.PDF" : "BENCH.LDT");
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const std::string pages = pdf == 'Y' ? "" : ", " + std::to_string(std::count(bytes.begin(), bytes.end(), '\f')) + " pages";
  state.SetLabel(std::to_string(p.b.forms().ret.copies.count) + " supporting copies (" + std::to_string(p.statements) +
                 " statements), " + std::to_string(bytes.size()) + " bytes" + pages);
}

void BM_PrintCompleteReturnToPrintFile(benchmark::State& state) { run(state, 'N'); }
void BM_PrintCompleteReturnToPdf(benchmark::State& state) { run(state, 'Y'); }
BENCHMARK(BM_PrintCompleteReturnToPrintFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintCompleteReturnToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

#include "tool/tool_check.h"

#include <cstdio>
#include <vector>

#include "recalc/recalc.h"
#include "returns/return_file.h"
#include "tool/tool.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"
#include "screen/screenfile.h"

namespace ny94::tool {
namespace {

uint16_t get16(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Bytes of the well-framed record at `at` (length field included), 0 when
// its length cannot be trusted: nothing after it can then be found.
size_t framed_record(const std::vector<uint8_t>& bytes, size_t at) {
  if (at + 3 > bytes.size()) return 0;
  const int body = get16(bytes, at) - 2;
  if (body < 1 || body > returns::kMaxRecordBody || at + 2 + static_cast<size_t>(body) > bytes.size()) return 0;
  return 2 + static_cast<size_t>(body);
}

// The reader stops at the first bad record.  To list them all, each bad
// record is taken out and the rest checked again; a refused copy takes its
// field records with it, which would otherwise be misread as fields of the
// copy before it.  A record whose length is broken ends the listing.
}  // namespace

std::vector<returns::ReturnFileProblem> every_problem(std::vector<uint8_t> bytes, const returns::FormShapes& shapes,
                                                      bool& loadable) {
  std::vector<returns::ReturnFileProblem> problems;
  size_t removed = 0;  // bytes taken out, all before the next problem found
  loadable = true;
  for (;;) {
    const returns::ReturnFileCheck check = returns::check_return_bytes(bytes, shapes);
    if (check.problems.empty()) {
      loadable = loadable && check.loadable;
      return problems;
    }
    loadable = false;
    const size_t at = check.problems.front().offset;
    problems.push_back({at + removed, check.problems.front().text});
    size_t size = framed_record(bytes, at);
    if (size == 0 || (bytes[at + 2] != returns::kRecordField && bytes[at + 2] != returns::kRecordCopy &&
                      bytes[at + 2] != returns::kRecordHeader)) {
      return problems;
    }
    if (bytes[at + 2] == returns::kRecordCopy) {
      while (const size_t next = framed_record(bytes, at + size)) {
        if (bytes[at + size + 2] != returns::kRecordField) break;
        size += next;
      }
    }
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    removed += size;
  }
}

std::string computation_problem(ToolSession& session, const std::string& host_path,
                                const std::vector<uint8_t>& bytes) {
  std::string error;
  if (!load_return_bytes(session, host_path, bytes, error)) return error;
  if (!run_checked(session, [&] { recalc::recalc_all(session.program->forms); }, error)) return error;
  return {};
}

int check_return_file(const std::string& host_path, const char* argv0) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!read_host_file(host_path, bytes, error)) {
    std::fprintf(stderr, "ny94tool: %s: %s\n", host_path.c_str(), error.c_str());
    return kExitProblems;
  }
  ToolSession session;
  if (!start_session(session, argv0, error) || !form_shapes(session, error)) {
    std::fprintf(stderr, "ny94tool: %s: %s\n", host_path.c_str(), error.c_str());
    return kExitProblems;
  }
  bool loadable = false;
  const std::vector<returns::ReturnFileProblem> problems = every_problem(bytes, session.shapes, loadable);
  for (const returns::ReturnFileProblem& p : problems) {
    std::printf("%s: offset %zu: %s\n", host_path.c_str(), p.offset, p.text.c_str());
  }
  if (problems.empty() && !loadable) std::printf("%s: the return would not load\n", host_path.c_str());
  std::string stopped;
  if (problems.empty() && loadable) {
    stopped = computation_problem(session, host_path, bytes);
    if (!stopped.empty()) std::printf("%s: %s\n", host_path.c_str(), stopped.c_str());
  }
  std::fflush(stdout);
  return problems.empty() && loadable && stopped.empty() ? kExitOk : kExitProblems;
}

}  // namespace ny94::tool

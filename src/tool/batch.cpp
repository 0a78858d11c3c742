#include "tool/batch.h"
#include "tool/return_json.h"

#include <dirent.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/dospath.h"
#include "tool/json_text.h"
#include "tool/tool.h"
#include "tool/tool_check.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace ny94::tool {
namespace {

// Every NAME.NY4 (either case) of the directory, by name.
bool returns_in(const std::string& dir, std::vector<std::string>& files) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return false;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    // Whatever is not a regular file is named on its line as such.
    if (name.size() > 4 && platform::dos_equal(name.substr(name.size() - 4), ".NY4")) names.emplace_back(name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  for (const std::string& name : names) files.push_back(prefix + name);
  return true;
}

// One thread's program, started when the thread takes its first file, and
// again after a consistency check left its return in doubt.
struct Worker {
  std::unique_ptr<ToolSession> session;
  std::string start_error;
};

void append_error(std::string& line, const std::string& error) {
  line += ", \"error\": ";
  append_json_string(line, error);
}

// The line of one file; `ok` says whether it passed.
std::string run_one(const BatchCommand& command, Worker& w, const BatchOptions& options, const std::string& file,
                    bool& ok) {
  std::string line = "{\"schema\": " + std::to_string(kJsonSchema) + ", \"file\": ";
  append_json_host_text(line, file);
  ok = false;
  std::vector<uint8_t> bytes;
  std::string error;
  if (!w.start_error.empty()) {
    append_error(line, w.start_error);
  } else if (!read_host_file(file, bytes, error)) {
    append_error(line, error);
  } else if (command.input == BatchInput::kLoaded && !load_return_bytes(*w.session, file, bytes, error)) {
    append_error(line, error);
    if (options.summary && !w.session->stale && form_shapes(*w.session, error)) {
      // Why it did not load, record by record, as check lists it.
      bool loadable = false;
      line += ", \"problems\": [";
      const auto problems = every_problem(bytes, w.session->shapes, loadable);
      for (size_t i = 0; i < problems.size(); ++i) {
        if (i) line += ", ";
        append_json_string(line, "offset " + std::to_string(problems[i].offset) + ": " + problems[i].text);
      }
      line += ']';
    }
  } else {
    BatchItem item{*w.session, file, bytes, options.summary, &options};
    const size_t mark = line.size();
    if (!run_checked(*w.session, [&] { ok = command.run(item, line); }, error)) {
      // The members written before the check stopped the command go.
      line.resize(mark);
      append_error(line, error);
      ok = false;
    }
  }
  line += "}\n";
  return line;
}

void start(Worker& w, const BatchOptions& options) {
  if (w.session && !w.session->stale) return;
  w.session = std::make_unique<ToolSession>();
  std::string error;
  if (!start_session(*w.session, options.argv0, error)) w.start_error = error.empty() ? "cannot start" : error;
}

// The lines, written in pieces of a useful size.
class Output {
 public:
  explicit Output(std::FILE* file) : file_(file) {}
  void add(const std::string& line) {
    buffer_ += line;
    if (buffer_.size() >= 1 << 16) flush();
  }
  bool flush() {
    if (!failed_ && !buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) fail();
    buffer_.clear();
    return !failed_;
  }
  // A failed write is said once, with its reason, here.
  bool finish() {
    if (flush() && std::fflush(file_) != 0) fail();
    if (failed_) {
      std::fprintf(stderr, "ny94tool: cannot write the output: %s\n", std::strerror(error_ != 0 ? error_ : EIO));
      std::clearerr(file_);
    }
    return !failed_;
  }

 private:
  void fail() {
    failed_ = true;
    error_ = errno;
  }
  std::FILE* file_;
  std::string buffer_;
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace

int run_batch(const BatchCommand& command, const BatchOptions& options) {
  std::vector<std::string> files = options.files;
  if (!options.dir.empty() && !returns_in(options.dir, files)) {
    std::fprintf(stderr, "ny94tool: %s: cannot list the directory\n", options.dir.c_str());
    return kExitProblems;
  }
  const size_t count = files.size();
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t jobs = std::min<size_t>(options.jobs > 0 ? static_cast<size_t>(options.jobs) : cores,
                                       std::max<size_t>(count, 1));
  Output out(options.out);
  bool all_ok = true;

  if (jobs <= 1) {
    Worker w;
    for (const std::string& file : files) {
      start(w, options);
      bool ok = false;
      out.add(run_one(command, w, options, file, ok));
      all_ok = all_ok && ok;
    }
    return out.finish() && all_ok ? kExitOk : kExitProblems;
  }

  // The threads take the files in turn; this thread writes the lines in
  // the files' order as they come in.
  struct Slot {
    std::string line;
    bool done = false;
    bool ok = false;
  };
  std::vector<Slot> slots(count);
  std::mutex mutex;
  std::condition_variable ready;
  size_t wanted = 0;  // the line this thread waits for; only its worker wakes it
  std::atomic<size_t> next{0};
  std::vector<std::thread> threads;
  threads.reserve(jobs);
  for (size_t t = 0; t < jobs; ++t) {
    threads.emplace_back([&] {
      auto w = std::make_unique<Worker>();
      for (size_t i; (i = next.fetch_add(1)) < count;) {
        start(*w, options);
        bool ok = false;
        std::string line = run_one(command, *w, options, files[i], ok);
        bool wake = false;
        {
          const std::lock_guard<std::mutex> lock(mutex);
          slots[i].line = std::move(line);
          slots[i].ok = ok;
          slots[i].done = true;
          wake = i == wanted;
        }
        if (wake) ready.notify_one();
      }
    });
  }
  for (size_t i = 0; i < count; ++i) {
    std::string line;
    {
      std::unique_lock<std::mutex> lock(mutex);
      wanted = i;
      ready.wait(lock, [&] { return slots[i].done; });
      line = std::move(slots[i].line);
      all_ok = all_ok && slots[i].ok;
    }
    out.add(line);
  }
  for (std::thread& t : threads) t.join();
  return out.finish() && all_ok ? kExitOk : kExitProblems;
}

}  // namespace ny94::tool

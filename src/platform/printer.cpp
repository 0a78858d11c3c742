#include "platform/printer.h"

#include <signal.h>
#include <time.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace ny94::platform {

namespace {

constexpr uint8_t kStatusReady = 0x90;    // selected, not busy
constexpr uint8_t kStatusIoError = 0x08;
constexpr size_t kPipeBlock = 4096;

// A print command that ends early (or never reads) must not take the program
// down with SIGPIPE: while this lives the signal is held back, and one raised
// by our own write is swallowed; the write then simply fails, like a byte sent
// to a printer that is not there.  Bytes for a command go out in blocks, so
// this costs a few system calls per block rather than per byte.
class PipeSignalGuard {
 public:
  PipeSignalGuard() {
    sigset_t pipe_only;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    already_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_only, &old_mask_);
  }
  ~PipeSignalGuard() {
    sigset_t pending;
    sigpending(&pending);
    if (!already_pending_ && sigismember(&pending, SIGPIPE) == 1) {
      sigset_t pipe_only;
      sigemptyset(&pipe_only);
      sigaddset(&pipe_only, SIGPIPE);
      const timespec no_wait{0, 0};
      sigtimedwait(&pipe_only, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
  }
  PipeSignalGuard(const PipeSignalGuard&) = delete;
  PipeSignalGuard& operator=(const PipeSignalGuard&) = delete;

 private:
  sigset_t old_mask_{};
  bool already_pending_ = false;
};

bool valid_port(int port) { return port >= 0 && port < 4; }

}  // namespace

PrinterPorts PrinterPorts::from_environment() {
  PrinterPorts ports;
  for (int port = 0; port < 4; ++port) {
    const std::string name = "NY94_LPT" + std::to_string(port + 1);
    if (const char* target = std::getenv(name.c_str())) ports.set_target(port, target);
  }
  return ports;
}

void PrinterPorts::set_target(int port, std::string target) {
  if (!valid_port(port)) return;
  close(port);
  targets_[port] = std::move(target);
}

const std::string& PrinterPorts::target(int port) const {
  static const std::string kNone;
  return valid_port(port) ? targets_[port] : kNone;
}

std::FILE* PrinterPorts::open_port(int port) {
  if (!valid_port(port) || targets_[port].empty()) return nullptr;
  if (streams_[port] != nullptr) return streams_[port];
  const std::string& target = targets_[port];
  if (target.front() == '|') {
    // The command comes from the user's own environment; nothing the program
    // produces ever reaches the shell.
    streams_[port] = ::popen(target.c_str() + 1, "we");
    is_pipe_[port] = streams_[port] != nullptr;
    if (is_pipe_[port]) std::setvbuf(streams_[port], nullptr, _IONBF, 0);
  } else {
    streams_[port] = std::fopen(target.c_str(), "abe");
    // Each byte goes out as it is printed, as through the BIOS service.
    if (streams_[port] != nullptr) std::setvbuf(streams_[port], nullptr, _IONBF, 0);
    is_pipe_[port] = false;
  }
  return streams_[port];
}

uint8_t PrinterPorts::status(int port) {
  if (!valid_port(port)) return kStatusIoError;
  // A stream that failed (a command that went away) is opened afresh, so the
  // preparer can correct the printer and go on.
  if (streams_[port] != nullptr && std::ferror(streams_[port])) close(port);
  return open_port(port) != nullptr ? kStatusReady : kStatusIoError;
}

void PrinterPorts::output(int port, uint8_t byte) {
  std::FILE* stream = open_port(port);
  if (stream == nullptr) return;
  if (is_pipe_[port]) {
    pending_[port] += static_cast<char>(byte);
    if (pending_[port].size() >= kPipeBlock) flush_pending(port);
  } else {
    std::fputc(byte, stream);
  }
}

void PrinterPorts::flush_pending(int port) {
  if (pending_[port].empty()) return;
  const PipeSignalGuard guard;
  std::fwrite(pending_[port].data(), 1, pending_[port].size(), streams_[port]);
  pending_[port].clear();
}

void PrinterPorts::close(int port) {
  if (!valid_port(port) || streams_[port] == nullptr) return;
  if (is_pipe_[port]) {
    flush_pending(port);
    const PipeSignalGuard guard;
    ::pclose(streams_[port]);
  } else {
    std::fclose(streams_[port]);
  }
  streams_[port] = nullptr;
  is_pipe_[port] = false;
}

PrinterPorts::~PrinterPorts() {
  for (int port = 0; port < 4; ++port) close(port);
}

PrinterPorts::PrinterPorts(PrinterPorts&& other) noexcept
    : targets_(std::move(other.targets_)),
      streams_(other.streams_),
      is_pipe_(other.is_pipe_),
      pending_(std::move(other.pending_)) {
  other.streams_.fill(nullptr);
  other.is_pipe_.fill(false);
}

PrinterPorts& PrinterPorts::operator=(PrinterPorts&& other) noexcept {
  if (this != &other) {
    for (int port = 0; port < 4; ++port) close(port);
    targets_ = std::move(other.targets_);
    streams_ = other.streams_;
    is_pipe_ = other.is_pipe_;
    pending_ = std::move(other.pending_);
    other.streams_.fill(nullptr);
    other.is_pipe_.fill(false);
  }
  return *this;
}

}  // namespace ny94::platform

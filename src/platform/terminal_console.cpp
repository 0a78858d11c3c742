// The terminal backend.  curses draws the 80x25 cells at the top left of the
// terminal; keys are read as raw bytes and decoded by decode_key, so that
// every terminal's sequences are handled the same way whatever its terminfo
// entry claims.
#include "platform/terminal_console.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "platform/cp437.h"
#include "platform/keydecode.h"
#include "platform/termination.h"

namespace ny94::platform {

namespace {

// How long a lone ESC waits for a key after it: a key within this pause
// makes the pair an Alt key (Esc then the key, typed by hand), nothing makes
// it the Esc key.  NY94_ALT_WAIT sets it in milliseconds; 0 leaves Alt keys
// to the terminal, which sends both bytes at once.
constexpr int kDefaultAltWaitMs = 500;
constexpr int kMaxAltWaitMs = 5000;

int alt_wait_ms() {
  const char* text = std::getenv("NY94_ALT_WAIT");
  if (text == nullptr || *text == '\0') return kDefaultAltWaitMs;
  char* end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  if (*end != '\0' || ms < 0) return kDefaultAltWaitMs;
  return static_cast<int>(std::min<long>(ms, kMaxAltWaitMs));
}

// DOS colour numbers 0..7 (black, blue, green, cyan, red, magenta, brown,
// light grey) as curses colour numbers; +8 is the bright half in both.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short curses_colour(int dos) { return static_cast<short>(kCursesColour[dos & 7] + (dos & 8)); }

enum class Rendering { kColour16, kColour8, kMono };

// How one attribute byte is shown.
struct Style {
  int fg = 7;           // DOS colour numbers, colour renderings only
  int bg = 0;
  attr_t attrs = A_NORMAL;
  bool blank = false;   // the character is not shown
};

Style style_of(uint8_t attr, Rendering rendering) {
  Style s;
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  const bool blink = attr & 0x80;
  if (rendering == Rendering::kMono) {
    // As a monochrome adapter shows them: foreground and background both
    // black is invisible, a light background is reverse video, the
    // intensity bit is bold, foreground 1 on black is underlined.
    const int base = fg & 7;
    s.blank = base == 0 && bg == 0;
    if (bg != 0 && (base == 0 || bg == 7)) s.attrs |= A_REVERSE;
    if (base == 1 && bg == 0) s.attrs |= A_UNDERLINE;
    if (fg & 8) s.attrs |= A_BOLD;
    if (blink) s.attrs |= A_BLINK;
    return s;
  }
  s.fg = rendering == Rendering::kColour16 ? fg : fg & 7;
  s.bg = bg;
  s.blank = fg == 0 && bg == 0;
  if (rendering == Rendering::kColour8 && (fg & 8)) s.attrs |= A_BOLD;
  if (blink) s.attrs |= A_BLINK;
  return s;
}

// Colour pair of a style: fg * 8 + bg.  Pair 0 belongs to curses, so black on
// black (always drawn blank) borrows the pair of light grey on black.
short pair_of(const Style& s) {
  if (s.fg == 0 && s.bg == 0) return 7 * 8;
  return static_cast<short>(s.fg * 8 + s.bg);
}

// The program's 25 rows fit in 24 terminal rows with the title row left
// out: the working area, the message line and the key bar stay in view.
constexpr int kFewestRows = kRows - 1;

std::string too_small_text(int cols, int rows) {
  return "ny94 needs a terminal of at least 80 columns and 24 rows; this one has " + std::to_string(cols) + " x " +
         std::to_string(rows) + ".";
}

bool terminal_size(int& rows, int& cols) {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
  rows = ws.ws_row;
  cols = ws.ws_col;
  return true;
}

// Asks the terminal for 25 rows (the window-size request most emulators
// honour) and gives it a moment to answer.  tmux panes and the Linux
// console ignore it.
void grow_to_full_screen(int& rows, int& cols) {
  const std::string request = "\x1b[8;" + std::to_string(kRows) + ";" + std::to_string(std::max(cols, kCols)) + "t";
  if (write(STDOUT_FILENO, request.data(), request.size()) < 0) return;
  for (int i = 0; i < 10 && rows < kRows; ++i) {
    usleep(20000);
    terminal_size(rows, cols);
  }
}

bool utf8_locale() {
  const std::string_view codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "utf8";
}

// A terminfo string capability with its padding ("$<5>") taken out, for
// text written straight to the terminal; empty when the terminal lacks it.
std::string capability(const char* name, int p1 = -1, int p2 = 0) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  if (p1 >= 0) value = tiparm(value, p1, p2);
  if (value == nullptr) return {};
  std::string out;
  for (const char* p = value; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

// Milliseconds since `t`.
long since(std::chrono::steady_clock::time_point t) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count());
}

void write_all(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(STDOUT_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

// Leaves curses if a crash, a kill or an exit without close finds it still
// active, so the shell gets a sane terminal back.
void restore_at_exit() {
  if (stdscr != nullptr && !isendwin()) endwin();
}

void restore_on_signal(int sig) {
  restore_at_exit();
  raise(sig);  // the handler was reset: delivered again on return, it ends the process
}

void install_restorers() {
  std::atexit(restore_at_exit);
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) != 0) continue;
    // Leave ignored signals ignored and handlers of others (curses, a
    // sanitizer, an earlier console) in place.
    if ((old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL) continue;
    struct sigaction sa {};
    sa.sa_handler = restore_on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    sigaction(sig, &sa, nullptr);
  }
}

class TerminalConsole final : public Console {
 public:
  ~TerminalConsole() override { close(); }

  bool open(std::string& error);
  void close();

  void present(const VideoMemory& video) override;
  bool key_waiting(int timeout_ms) override;
  int read_key() override;
  void bell() override { beep(); }
  char display_type() const override { return display_; }
  void suspend() override;
  void resume() override;

 private:
  void choose_rendering();
  void prepare_glyphs();
  void follow_size();
  void draw(const VideoMemory& video);
  void show_too_small();
  bool read_input(int timeout_ms);
  void consume(size_t length);
  std::string replay_screen() const;
  std::string park_cursor() const;

  SCREEN* screen_ = nullptr;
  char display_ = 'C';
  Rendering rendering_ = Rendering::kColour16;
  std::array<wchar_t, 256> glyphs_{};
  int rows_ = 0;
  int cols_ = 0;
  bool too_small_ = false;
  // 1 when the terminal has 24 rows: the program's row 1 is left out.
  int top_row_ = 0;
  int cursor_visibility_ = -1;
  VideoMemory last_{};
  bool have_last_ = false;
  // What the terminal shows, so that only changed cells are sent.
  std::array<Cell, kRows * kCols> drawn_{};
  bool drawn_valid_ = false;
  std::string input_;
  // When the first byte of input_ arrived: a lone ESC waits from then.
  std::chrono::steady_clock::time_point input_since_{};
  int alt_wait_ms_ = kDefaultAltWaitMs;
  DecodedKey pending_{};
};

bool TerminalConsole::open(std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output must be a terminal.";
    return false;
  }
  std::setlocale(LC_ALL, "");
  // No locale configured at all usually means a UTF-8 terminal nobody told
  // us about; an explicit other character set is respected (ASCII glyphs).
  if (!utf8_locale() && std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  int rows = 0;
  int cols = 0;
  if (terminal_size(rows, cols) && rows < kRows) grow_to_full_screen(rows, cols);
  if (terminal_size(rows, cols) && (rows < kFewestRows || cols < kCols)) {
    error = too_small_text(cols, rows);
    return false;
  }
  const char* term = std::getenv("TERM");
  const std::string unknown_type = std::string("cannot use the terminal type \"") + (term ? term : "") + "\".";
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    error = unknown_type;
    return false;
  }
  set_term(screen_);
  // A terminal that cannot put the cursor anywhere (TERM=dumb, a printing
  // terminal) would show a blank or garbled screen: refused like a type
  // curses does not know.
  if (capability("cup").empty() || LINES < kFewestRows || COLS < kCols) {
    error = capability("cup").empty() ? unknown_type : too_small_text(COLS, LINES);
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    return false;
  }
  rows_ = LINES;
  cols_ = COLS;
  top_row_ = rows_ < kRows ? 1 : 0;
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // keys are decoded from the bytes, see keydecode
  // xterm then sends Alt+key as ESC and the key, as the decoder expects,
  // rather than as a character with the eighth bit set.  (Input stays 8-bit
  // clean either way: the bytes are read past curses.)
  meta(stdscr, FALSE);
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  typeahead(-1);  // always finish drawing, even with keys typed ahead
  alt_wait_ms_ = alt_wait_ms();
  set_escdelay(alt_wait_ms_);
  // Cursor keys in normal mode, whatever the program before left: then
  // SS3 C and SS3 D can only be Ctrl-Right and Ctrl-Left (PuTTY).
  write_all(capability("rmkx"));
  choose_rendering();
  prepare_glyphs();
  install_restorers();
  refresh();
  return true;
}

void TerminalConsole::choose_rendering() {
  const char* forced = std::getenv("NY94_DISPLAY");
  const char* no_colour = std::getenv("NO_COLOR");
  // NO_COLOR (any value) asks for monochrome unless NY94_DISPLAY says otherwise.
  std::string_view force = forced ? forced : "";
  if (force.empty() && no_colour != nullptr && *no_colour != '\0') force = "M";
  rendering_ = Rendering::kMono;
  if (force != "M" && has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= 128) {
      rendering_ = Rendering::kColour16;
    } else if (COLOR_PAIRS >= 64) {
      rendering_ = Rendering::kColour8;
    }
  }
  if (rendering_ != Rendering::kMono) {
    const int colours = rendering_ == Rendering::kColour16 ? 16 : 8;
    for (int fg = 0; fg < colours; ++fg)
      for (int bg = 0; bg < 8; ++bg)
        if (fg != 0 || bg != 0) init_pair(static_cast<short>(fg * 8 + bg), curses_colour(fg), curses_colour(bg));
  }
  // The program picks its colours by the display type; NY94_DISPLAY=C asks
  // for the colour set even where only monochrome can be shown.
  display_ = (rendering_ != Rendering::kMono || force == "C") ? 'C' : 'M';
}

void TerminalConsole::prepare_glyphs() {
  const bool unicode = utf8_locale();
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    const auto wc = static_cast<wchar_t>(cp437_to_unicode(byte));
    // A glyph the terminal would not show in exactly one column would shift
    // the rest of its row.
    glyphs_[b] = unicode && wcwidth(wc) == 1 ? wc : static_cast<wchar_t>(cp437_to_ascii(byte));
  }
}

void TerminalConsole::close() {
  if (screen_ == nullptr) return;
  // Leave the last screen standing.  A terminal with an alternate screen
  // loses it when curses ends, so it is written again on the normal screen;
  // elsewhere it is still there.  Either way the cursor ends on the line
  // after the program's cursor, where a DOS prompt would have appeared.
  std::string text;
  if (have_last_ && !too_small_) text = capability("rmcup").empty() ? park_cursor() : replay_screen();
  meta(stdscr, TRUE);  // xterm's own default again
  endwin();
  write_all(text);
  delscreen(screen_);
  screen_ = nullptr;
}

void TerminalConsole::suspend() {
  if (screen_ == nullptr || isendwin()) return;
  meta(stdscr, TRUE);
  endwin();
  write_all(capability("clear"));  // the other program starts on a clean screen
}

void TerminalConsole::resume() {
  if (screen_ == nullptr || !isendwin()) return;
  meta(stdscr, FALSE);
  clearok(curscr, TRUE);
  drawn_valid_ = false;
  cursor_visibility_ = -1;
  refresh();
}

std::string TerminalConsole::park_cursor() const {
  const int next_line = last_.cursor_row - top_row_;  // 0-based
  if (next_line < rows_) return capability("cup", next_line, 0);
  return capability("cup", rows_ - 1, 0) + "\n";
}

std::string TerminalConsole::replay_screen() const {
  const bool unicode = utf8_locale();
  const std::string normal = capability("sgr0");
  std::string out = "\r";
  for (int row = 1; row <= kRows; ++row) {
    int shown_attr = -1;
    for (int col = 1; col <= kCols; ++col) {
      const Cell cell = last_.at(row, col);
      const Style s = style_of(cell.attr, rendering_);
      if (cell.attr != shown_attr) {
        out += normal;
        if (rendering_ != Rendering::kMono) {
          out += capability("setaf", curses_colour(s.fg));
          out += capability("setab", curses_colour(s.bg));
        }
        if (s.attrs & A_REVERSE) out += capability("rev");
        if (s.attrs & A_BOLD) out += capability("bold");
        if (s.attrs & A_UNDERLINE) out += capability("smul");
        if (s.attrs & A_BLINK) out += capability("blink");
        shown_attr = cell.attr;
      }
      if (s.blank) {
        out += ' ';
      } else if (unicode) {
        append_utf8(out, static_cast<char32_t>(glyphs_[cell.ch]));
      } else {
        out += static_cast<char>(glyphs_[cell.ch]);
      }
    }
    out += normal;
    if (row < kRows) out += "\r\n";
  }
  out += '\r';
  const int target = last_.cursor_row + 1;
  if (target > kRows) return out + "\n";
  const int up = kRows - target;
  if (up > 0) out += capability("cuu", up);
  return out;
}

void TerminalConsole::follow_size() {
  int rows = 0;
  int cols = 0;
  if (!terminal_size(rows, cols) || (rows == rows_ && cols == cols_)) return;
  rows_ = rows;
  cols_ = cols;
  if (rows != LINES || cols != COLS) resizeterm(rows, cols);
  clearok(curscr, TRUE);
  drawn_valid_ = false;
  too_small_ = rows < kFewestRows || cols < kCols;
  top_row_ = rows < kRows ? 1 : 0;
  if (too_small_) {
    show_too_small();
  } else if (have_last_) {
    draw(last_);
  }
}

void TerminalConsole::show_too_small() {
  werase(stdscr);
  const std::string text = too_small_text(cols_, rows_);
  // Word-wrapped to the width there is.
  const size_t width = static_cast<size_t>(cols_ > 1 ? cols_ - 1 : 1);
  int row = 0;
  size_t start = 0;
  while (start < text.size() && row < rows_) {
    size_t end = std::min(text.size(), start + width);
    if (end < text.size()) {
      const size_t space = text.rfind(' ', end);
      if (space != std::string::npos && space > start) end = space;
    }
    mvwaddnstr(stdscr, row++, 0, text.c_str() + start, static_cast<int>(end - start));
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  drawn_valid_ = false;
  wrefresh(stdscr);
}

void TerminalConsole::present(const VideoMemory& video) {
  last_ = video;
  have_last_ = true;
  follow_size();
  if (too_small_) return;
  draw(video);
}

void TerminalConsole::draw(const VideoMemory& video) {
  for (int i = top_row_ * kCols; i < kRows * kCols; ++i) {
    const Cell cell = video.cells[static_cast<size_t>(i)];
    if (drawn_valid_ && drawn_[static_cast<size_t>(i)] == cell) continue;
    const Style s = style_of(cell.attr, rendering_);
    const wchar_t text[2] = {s.blank ? L' ' : glyphs_[cell.ch], L'\0'};
    cchar_t cc;
    setcchar(&cc, text, s.attrs, rendering_ == Rendering::kMono ? 0 : pair_of(s), nullptr);
    mvwadd_wchnstr(stdscr, i / kCols - top_row_, i % kCols, &cc, 1);
  }
  drawn_ = video.cells;
  drawn_valid_ = true;
  // A cursor starting high in the cell is the big (insert) cursor.
  const int visibility = !video.cursor_visible() ? 0 : video.cursor_start < 5 ? 2 : 1;
  if (visibility != cursor_visibility_) {
    curs_set(visibility);
    cursor_visibility_ = visibility;
  }
  const int index = VideoMemory::index(video.cursor_row, video.cursor_col);
  wmove(stdscr, std::max(index / kCols - top_row_, 0), index % kCols);
  wrefresh(stdscr);
}

bool TerminalConsole::read_input(int timeout_ms) {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&fd, 1, timeout_ms < 0 ? 0 : timeout_ms);
  if (ready <= 0) return false;  // time is up, or a signal (a resize) came first
  if (fd.revents & POLLIN) {
    char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      if (input_.empty()) input_since_ = std::chrono::steady_clock::now();
      input_.append(buffer, static_cast<size_t>(n));
      return true;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  }
  // The terminal is gone (hung up, end of input): no key will ever come, so
  // end the way a hang-up does instead of waiting forever: through the
  // program's own ending when it has one, else at once.
  if (termination_caught()) {
    request_termination(SIGHUP);
    return false;
  }
  restore_at_exit();
  signal(SIGHUP, SIG_DFL);
  raise(SIGHUP);
  std::_Exit(1);
}

bool TerminalConsole::key_waiting(int timeout_ms) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (termination_requested() != 0) return false;   // the program ends before any more keys
    follow_size();
    if (too_small_) input_.clear();  // nothing can be seen to type at
    if (!input_.empty()) {
      DecodedKey k = decode_key(input_, false);
      int pause_left = -1;  // -1: no pause runs, wait for input as asked
      if (k.length == 0 && incomplete_wait(input_) == KeyWait::kAltPause) {
        pause_left = alt_wait_ms_ - static_cast<int>(since(input_since_));
        if (pause_left <= 0) k = decode_key(input_, true);
      }
      if (k.length > 0) {
        if (k.code != 0) {
          pending_ = k;
          return true;
        }
        consume(k.length);
        continue;
      }
      // Still a prefix: an ESC within its pause, a sequence or the Ctrl-F
      // prefix waiting for the rest.
      if (pause_left > 0) {
        const int left = timeout_ms - static_cast<int>(since(start));
        if (left <= 0) return false;
        read_input(std::min(left, pause_left));
        continue;
      }
    }
    const int left = timeout_ms - static_cast<int>(since(start));
    if (left <= 0) return false;
    read_input(left);
  }
}

int TerminalConsole::read_key() {
  while (!key_waiting(1000)) {
  }
  const DecodedKey k = pending_;
  consume(k.length);
  pending_ = {};
  return k.code;
}

void TerminalConsole::consume(size_t length) {
  input_.erase(0, length);
  // The bytes left came with the last read: a pause after them counts from now.
  input_since_ = std::chrono::steady_clock::now();
}

}  // namespace

std::unique_ptr<Console> open_terminal_console(std::string& error) {
  auto console = std::make_unique<TerminalConsole>();
  if (!console->open(error)) return nullptr;
  return console;
}

void close_terminal_console(Console& console) {
  if (auto* terminal = dynamic_cast<TerminalConsole*>(&console)) terminal->close();
}

}  // namespace ny94::platform

#include "help_source.h"

#include <set>
#include <string_view>

#include "cp437.h"
#include "lexer.h"
#include "screen/packed.h"

namespace ny94::data {

namespace {

constexpr uint8_t kColourSwitch = 2;
constexpr uint8_t kLineEnd = 255;
constexpr size_t kTopicBuffer = 7656;  // the viewer's text buffer
constexpr int kIndexEntries = 27;
constexpr int kForms = 26;
constexpr int kLastPage = 24;
// A line mark is the page mark byte followed by this bit and a screen row.
constexpr int kRowMark = 0x80;
constexpr int kFirstMarkRow = 2;
constexpr int kLastMarkRow = 23;

const char* const kAuditCodes[] = {"001", "002", "003", "004", "005", "006", "007",
                                   "008", "014", "YAGE", "SAGE", "EIC-1", "PEN-1"};

struct Topic {
  std::string file;          // source, for errors
  int line = 1;
  std::string bytes;         // page marks and lines as stored
  size_t stored = 0;         // bytes the viewer holds: lines and their NULs
  std::set<int> pages;
  int last_row = 0;          // of the line marks of the current page
};

bool parse_number(std::string_view s, int& value) {
  if (s.empty() || s.size() > 3) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// Safe in a text file read line by line: no line ends, no end-of-file mark.
bool text_file_safe(std::string_view bytes) {
  return bytes.find_first_of(std::string_view("\n\r\x1a\0", 4)) == std::string_view::npos;
}

// A topic source: ".form N" or ".file NAME", ".page P", ".# comment", text.
bool parse_topic(const SourceFile& f, std::string& target, Topic& topic, Diagnostics& d) {
  topic.file = f.shown;
  bool ok = true;
  int n = 0;
  for (std::string_view l : split_lines(f.text)) {
    ++n;
    if (l.starts_with(".#")) continue;
    if (l.starts_with(".") && !l.starts_with("..")) {
      const size_t space = l.find(' ');
      const std::string_view word = l.substr(0, space);
      const std::string_view arg = space == std::string_view::npos ? std::string_view() : l.substr(space + 1);
      int value = 0;
      if (word == ".form" || word == ".file") {
        if (!target.empty()) {
          d.error(f.shown, n, "a second " + std::string(word) + " (one topic a source)");
          ok = false;
        } else if (word == ".form" && (!parse_number(arg, value) || value < 1 || value > kForms)) {
          d.error(f.shown, n, ".form needs a form number 1 to 26");
          ok = false;
        } else {
          target = word == ".form" ? "form " + std::to_string(value) : std::string(arg);
          topic.line = n;
        }
      } else if (word == ".page") {
        if (!parse_number(arg, value) || value > kLastPage) {
          d.error(f.shown, n, ".page needs a page number 0 to 24");
          ok = false;
        } else if (!topic.pages.insert(value).second) {
          d.error(f.shown, n, "page " + std::to_string(value) + " is marked twice");
          ok = false;
        } else {
          topic.bytes += '^';
          topic.bytes += static_cast<char>(value);
          topic.last_row = 0;
        }
      } else if (word == ".row") {
        // A line mark: the paragraph after it is about the screen lines from
        // this row down, so F1 on such a line opens the topic there.
        if (topic.pages.empty() || !parse_number(arg, value) || value < kFirstMarkRow || value > kLastMarkRow) {
          d.error(f.shown, n, ".row needs a screen row 2 to 23, after a .page");
          ok = false;
        } else if (value <= topic.last_row) {
          d.error(f.shown, n, "the .row marks of a page go down the screen");
          ok = false;
        } else {
          topic.bytes += '^';
          topic.bytes += static_cast<char>(kRowMark | value);
          topic.last_row = value;
        }
      } else {
        d.error(f.shown, n, "unknown directive " + std::string(word) + " (.form .file .page .row .#)");
        ok = false;
      }
      continue;
    }
    if (target.empty()) {
      d.error(f.shown, n, "text before .form or .file");
      return false;
    }
    if (l.starts_with("..")) l.remove_prefix(1);
    std::string packed, error;
    if (!encode_help_line(l, kHelpColumns, packed, error)) {
      d.error(f.shown, n, error);
      ok = false;
      continue;
    }
    topic.bytes += packed;
    topic.bytes += static_cast<char>(kLineEnd);
    topic.stored += packed.size() + 1;
  }
  if (target.empty()) {
    d.error(f.shown, 1, "no .form or .file");
    return false;
  }
  if (topic.stored > kTopicBuffer) {
    d.error(f.shown, topic.line, "the topic holds " + std::to_string(topic.stored) + " bytes, more than the viewer's " +
                                     std::to_string(kTopicBuffer));
    ok = false;
  }
  return ok;
}

// VO94.MSG: "#CODE" header lines, each followed by the message's lines.
bool compile_messages(const SourceFile& f, std::string& out, Diagnostics& d) {
  bool ok = true;
  std::set<std::string> codes;
  int n = 0;
  for (std::string_view l : split_lines(f.text)) {
    ++n;
    if (l.starts_with(".#")) continue;
    if (l.starts_with("#")) {
      const std::string code(l.substr(1));
      if (code.empty() || code.find_first_of(" \t") != std::string::npos) {
        d.error(f.shown, n, "a message header is # and the code, nothing else");
        ok = false;
      } else if (!codes.insert(code).second) {
        d.error(f.shown, n, "message " + code + " comes twice");
        ok = false;
      }
      out += std::string(l) + "\r\n";
      continue;
    }
    if (codes.empty()) {
      d.error(f.shown, n, "text before the first #CODE line");
      ok = false;
      continue;
    }
    std::string packed, error;
    if (!encode_help_line(l, kHelpColumns, packed, error)) {
      d.error(f.shown, n, error);
      ok = false;
      continue;
    }
    out += packed + "\r\n";
  }
  for (const char* code : kAuditCodes) {
    if (!codes.contains(code)) {
      d.error(f.shown, 1, std::string("the audit needs message ") + code);
      ok = false;
    }
  }
  return ok;
}

}  // namespace

bool encode_help_line(std::string_view utf8, int columns, std::string& out, std::string& error) {
  std::string plain;  // CP437 with the colour switch bytes
  std::string run;
  auto flush = [&]() -> bool {
    std::string bytes;
    if (!utf8_to_cp437(run, bytes, error)) return false;
    if (size_t at = screen::unpackable_at(bytes); at != std::string::npos) {
      error = "a character that reads as a dictionary word (code page 437 byte " +
              std::to_string(static_cast<uint8_t>(bytes[at])) + ")";
      return false;
    }
    if (bytes.find(static_cast<char>(kLineEnd)) != std::string::npos) {
      error = "byte FFh ends a line and cannot be stored";
      return false;
    }
    plain += bytes;
    run.clear();
    return true;
  };
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\\' && i + 1 < utf8.size() && (utf8[i + 1] == '{' || utf8[i + 1] == '}' || utf8[i + 1] == '\\')) {
      run += utf8[++i];
    } else if (c == '{' || c == '}') {
      // Away from the line's start the switch shows as a blank: it takes
      // the place of a blank written beside the brace.
      if (c == '{' && !run.empty() && run.back() == ' ') run.pop_back();
      if (!flush()) return false;
      plain += static_cast<char>(kColourSwitch);
      if (c == '}' && i + 1 < utf8.size() && utf8[i + 1] == ' ') ++i;
    } else {
      run += c;
    }
  }
  if (!flush()) return false;
  if (!plain.empty() && (plain[0] == '^' || plain[0] == '~' || plain[0] == '#')) {
    error = "a line cannot begin with ^, ~ or # (they mark pages, the end and messages); indent it";
    return false;
  }
  const int shown = static_cast<int>(plain.size()) - (!plain.empty() && plain[0] == kColourSwitch ? 1 : 0);
  if (shown > columns) {
    error = "the line shows " + std::to_string(shown) + " columns, more than the viewer's " + std::to_string(columns);
    return false;
  }
  out = screen::pack_text(plain);
  // Packed runs whose count reads as a line end stay unpacked.
  if (!text_file_safe(out)) out = plain;
  return true;
}

bool compile_help(const std::vector<const SourceFile*>& sources, const std::map<int, std::vector<int>>& screen_pages,
                  std::vector<std::pair<std::string, std::string>>& files, Diagnostics& d) {
  const size_t errors_before = d.list.size();
  std::map<int, Topic> forms;
  std::map<std::string, Topic> menus;
  const SourceFile* messages = nullptr;
  std::string msg;
  for (const SourceFile* f : sources) {
    if (f->path.ends_with(".msg")) {
      if (messages != nullptr) {
        d.error(f->shown, 1, "a second message file (the first is " + messages->shown + ")");
        continue;
      }
      messages = f;
      compile_messages(*f, msg, d);
      continue;
    }
    if (!f->path.ends_with(".hlp")) {
      d.error(f->shown, 1, "data/help holds topics (*.hlp) and the messages (*.msg)");
      continue;
    }
    std::string target;
    Topic topic;
    if (!parse_topic(*f, target, topic, d)) continue;
    if (target.starts_with("form ")) {
      const int form = std::stoi(target.substr(5));
      if (forms.contains(form)) {
        d.error(f->shown, topic.line, target + " already comes from " + forms.at(form).file);
        continue;
      }
      forms[form] = std::move(topic);
    } else if (target == "NYSCRN1.H94" || target == "NYSCRN2.H94") {
      if (menus.contains(target)) {
        d.error(f->shown, topic.line, target + " already comes from " + menus.at(target).file);
        continue;
      }
      menus[target] = std::move(topic);
    } else {
      d.error(f->shown, topic.line, ".file names NYSCRN1.H94 or NYSCRN2.H94");
    }
  }
  if (messages == nullptr) d.error("data/help", 1, "no message file (data/help/*.msg)");
  const std::pair<const char*, std::set<int>> wanted[] = {{"NYSCRN1.H94", {1, 2, 3, 5, 6}}, {"NYSCRN2.H94", {4}}};
  for (const auto& [name, pages] : wanted) {
    auto it = menus.find(name);
    if (it == menus.end()) {
      d.error("data/help", 1, std::string("no source for ") + name);
      continue;
    }
    for (int p : pages) {
      if (!it->second.pages.contains(p)) {
        d.error(it->second.file, it->second.line, std::string(name) + " needs page " + std::to_string(p));
      }
    }
  }
  for (const auto& [form, pages] : screen_pages) {
    auto it = forms.find(form);
    if (it == forms.end()) continue;  // no help for the form: its index entry stays 0
    for (int p : pages) {
      if (!it->second.pages.contains(p)) {
        d.error(it->second.file, it->second.line,
                "form " + std::to_string(form) + " has screen page " + std::to_string(p) + " but no .page " +
                    std::to_string(p));
      }
    }
  }
  if (d.list.size() != errors_before) return false;

  std::string index(kIndexEntries * 4, '\0');
  std::string body;
  for (const auto& [form, topic] : forms) {
    const auto at = static_cast<uint32_t>(index.size() + body.size());
    for (int i = 0; i < 4; ++i) index[static_cast<size_t>((form - 1) * 4 + i)] = static_cast<char>((at >> (8 * i)) & 0xFF);
    body += topic.bytes + "~";
  }
  files.emplace_back("VO94.H94", index + body);
  for (const auto& [name, topic] : menus) files.emplace_back(name, topic.bytes + "~");
  files.emplace_back("VO94.MSG", msg);
  return true;
}

}  // namespace ny94::data

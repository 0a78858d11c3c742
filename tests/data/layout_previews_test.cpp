// The previews in docs/print are what reviewers read of the printed forms:
// every Draft page of every form, played by the printing engine for a
// sample return in which every field holds a value.  Regenerate them with
// scripts/preview-layouts.sh (which runs this test with NY94_WRITE_PREVIEWS=1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/layout_codes.h"
#include "model/copies.h"
#include "ny94data/layout_source.h"
#include "model/record_access.h"
#include "model/xref.h"
#include "ny94/fields.h"
#include "platform/cp437.h"
#include "platform/clock.h"
#include "print/driver.h"
#include "print/field_text.h"
#include "print/form_printer.h"
#include "print/output.h"
#include "print/print_data.h"
#include "print/print_job.h"
#include "recalc/recalc.h"
#include "screen/screenfile.h"
#include "shell/program.h"
#include "support/delivered_layouts.h"
#include "support/temp_dir.h"
#include "tool/tool_session.h"

namespace ny94 {
namespace {

namespace fs = std::filesystem;

// A value for every field, by its type and its input template.
void fill_field(const screen::FieldDesc& d, int index) {
  if (d.value == nullptr) return;
  const int type = d.type_code();
  if (type == 0) {  // text: width characters and the NUL
    std::string text;
    if (d.code == "SSN") text = "123-45-" + std::to_string(6700 + index);
    else if (d.code == "MDY" || d.code == "DT1" || d.code == "DT2") text = "04/15/95";
    else if (d.code == "PH") text = "518-555-0100";
    else if (d.code == "ST") text = "NY";
    else if (d.code == "EID") text = "14-1234567";
    else if (d.width <= 3) text = "12";
    else text = "SAMPLE TEXT OF LINE " + std::to_string(index) + " FILLED TO ITS END";
    text.resize(d.width, ' ');
    std::memcpy(d.value, text.data(), text.size());
    d.value[d.width] = 0;
  } else if (type == 1) {
    d.value[0] = d.code == "1-5" ? '2' : 'X';
  } else if (type == 2) {
    d.value[0] = 'Y';
  } else if (type == 3) {
    model::put16(d.value, 2);
  } else {
    model::put32(d.value, 1000000 + 12345 * index);  // a return over 100,000 takes the worksheet
  }
}

void put_text(const screen::FieldDesc& d, std::string text) {
  text.resize(d.width, ' ');
  std::memcpy(d.value, text.data(), text.size());
}

void fill_loaded_form(model::Session& f, int form) {
  const auto& fields = f.screen.store.forms.fields;
  for (size_t i = 0; i < fields.size(); ++i) fill_field(fields[i], static_cast<int>(i));
  if (form > 3) return;
  // The names every main form shares, so that the name lines read as names.
  auto names = [&](fields::Field y, fields::Field l, fields::Field sy, fields::Field sl) {
    put_text(fields[static_cast<size_t>(y.index)], "JOHN Q");
    put_text(fields[static_cast<size_t>(l.index)], "SAMPLE");
    put_text(fields[static_cast<size_t>(sy.index)], "MARY");
    put_text(fields[static_cast<size_t>(sl.index)], "SAMPLE");
  };
  if (form == 1) names(fields::IT201::yname, fields::IT201::lname, fields::IT201::sname, fields::IT201::slname);
  if (form == 2) names(fields::IT200::yname, fields::IT200::lname, fields::IT200::sname, fields::IT200::slname);
  if (form == 3) names(fields::IT203::yname, fields::IT203::lname, fields::IT203::sname, fields::IT203::slname);
  // The return's own preparer block, not the configuration's (blank here).
  const fields::Field marker = form == 1   ? fields::IT201::preparer_marker
                               : form == 2 ? fields::IT200::preparer_marker
                                           : fields::IT203::preparer_marker;
  fields[static_cast<size_t>(marker.index)].value[0] = 'N';
}

std::string host_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The printed bytes as text: lines without CR, pages headed.
std::string as_text(const std::string& bytes, int form, int& page) {
  std::string out = "--- form " + std::to_string(form) + " page " + std::to_string(++page) + " ---\n";
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') continue;
    if (c == '\f') {
      if (i + 1 < bytes.size()) out += "--- form " + std::to_string(form) + " page " + std::to_string(++page) + " ---\n";
      continue;
    }
    if (static_cast<uint8_t>(c) < 128) out += c;
    else platform::append_utf8(out, platform::cp437_to_unicode(static_cast<uint8_t>(c)));
  }
  return out;
}

// A return on a main form with every supporting form the table hangs on it
// (and the credit forms hung on the attachments), every field filled.
struct SampleReturn {
  tool::ToolSession session;
  test::TempDir scratch;  // where the print files go
  std::string error;
  std::map<int, std::string> previews;  // form, Draft pages as text

  explicit SampleReturn(int main_form) {
    session.machine.clock = platform::Clock(platform::DateTime{1995, 4, 14, 10, 30, 0});
    const std::string argv0 = std::string(NY94_PROGRAM_DIR) + "/ny94tool";
    if (!tool::start_session(session, argv0.c_str(), error)) return;
    shell::Program& p = *session.program;
    model::Session& f = p.forms;
    settings::PrintSettings& print = p.options.print;
    print.form_print_mode = '1';
    print.substitute_mode = '1';
    print.setup_string = std::string(40, ' ');
    print.print_empty_pages = 'Y';
    print.pause_each_page = 'N';
    // The previews show the pages' text, without the driver's control strings.
    print::reset_codes(print.codes);
    if (!shell::begin_new_return(p, main_form)) {
      error = "no new return";
      return;
    }
    fill_loaded_form(f, main_form);
    for (int r = 0; r < model::kXrefRows; ++r) {
      const model::XrefRow& row = model::kXref[r];
      const int attachment = main_form == 3 ? 7 : 5;
      const bool on_main = row.parent == main_form;
      if (!(on_main || row.parent == attachment) || model::find_copy(f, row.child, 1) != 0) continue;
      const int parent = on_main ? 0 : model::find_copy(f, attachment, 1);
      if (!on_main && parent == 0) continue;
      const int copy = on_main ? model::create_copy_from_xref(f, row.child) : model::attach_copy(f, row.child, parent, row.line);
      if (copy <= 0) continue;
      model::make_form_current(f, row.child);
      model::select_copy(f, row.child, copy);
      fill_loaded_form(f, row.child);
    }
    recalc::recalc_all(f);
    for (const auto& [form, copy] : copies()) previews[form] = print_copy(copy, form);
  }

  // Prints one copy into a print file (or a PDF); the engine's result.
  int play(int copy, std::string& bytes, print::Destination to = print::Destination::print_file) {
    model::Session& f = session.program->forms;
    const fs::path file = scratch.path() / (to == print::Destination::pdf ? "PREVIEW.PDF" : "PREVIEW.LDT");
    print::Output out(f);
    if (!out.open_host_file(file.string(), to)) return 0;
    print::Job job(f, out);
    job.names = print::build_name_texts(f);
    print::FormPrinter printer(f, out, job.merge(), "SAMPLE  ");
    printer.section_mode = '1';
    const int result = printer.print_copy(copy);
    out.close();
    bytes = host_file(file);
    return result;
  }

  std::string print_copy(int copy, int form) {
    std::string bytes;
    const int result = play(copy, bytes);
    if (result != 1) return "engine result " + std::to_string(result);
    int page = 0;
    return as_text(bytes, form, page);
  }

  // Copy index of every form of the sample (the main return is copy 0).
  std::map<int, int> copies() {
    std::map<int, int> out;
    model::Session& f = session.program->forms;
    for (int form = 1; form <= 26; ++form) {
      const int copy = form <= 3 ? (f.ret.copies.entries[0].form == form ? 0 : -1) : model::find_copy(f, form, 1);
      if (copy >= 0 && !(form > 3 && copy == 0) && form != 25) out[form] = copy;
    }
    return out;
  }
};

std::string preview_path(int form) {
  char name[64];
  std::snprintf(name, sizeof name, "/docs/print/form%02d.txt", form);
  return std::string(NY94_SOURCE_DIR) + name;
}

TEST(LayoutPreviews, DocsShowEveryDraftPageOfEveryFormAsPrinted) {
  const bool write = std::getenv("NY94_WRITE_PREVIEWS") != nullptr;
  std::map<int, std::string> all;
  for (int main_form : {1, 2, 3}) {
    SampleReturn sample(main_form);
    ASSERT_EQ(sample.error, "");
    for (const auto& [form, text] : sample.previews) all.emplace(form, text);  // the first main form that has it
  }
  for (int form = 1; form <= 26; ++form) {
    if (form == 25) continue;
    ASSERT_TRUE(all.contains(form)) << "form " << form << " is not in any sample return";
    const std::string& text = all[form];
    EXPECT_EQ(text.find("engine result"), std::string::npos) << form << ": " << text;
    if (write) {
      fs::create_directories(fs::path(preview_path(form)).parent_path());
      std::ofstream(preview_path(form), std::ios::binary) << text;
      continue;
    }
    std::ifstream in(preview_path(form), std::ios::binary);
    ASSERT_TRUE(in) << preview_path(form) << " is missing: run scripts/preview-layouts.sh";
    std::stringstream checked_in;
    checked_in << in.rdbuf();
    EXPECT_EQ(checked_in.str(), text) << preview_path(form) << " is out of date: run scripts/preview-layouts.sh";
  }
}

// The pages of a print file, split at its form feeds.
std::vector<std::string> pages_of(const std::string& bytes) {
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t end; (end = bytes.find('\f', start)) != std::string::npos; start = end + 1) {
    pages.push_back(bytes.substr(start, end - start));
  }
  if (start < bytes.size()) pages.push_back(bytes.substr(start));  // bytes after the last page
  return pages;
}

// A page as the paper shows it, line by line: a carriage return goes back to
// the line's start and a blank moves on without covering what printed there.
std::vector<std::string> paper_lines(std::string_view page) {
  std::vector<std::string> lines(1);
  size_t column = 0;
  for (char c : page) {
    if (c == '\n' || c == '\r') {
      if (c == '\n') lines.emplace_back();
      column = 0;
      continue;
    }
    std::string& line = lines.back();
    if (c != ' ') {
      if (line.size() <= column) line.resize(column + 1, ' ');
      line[column] = c;
    }
    ++column;
  }
  return lines;
}

// Whether the sample holds a value in a field (not blank, not zero).
bool holds_value(const screen::FieldDesc& d) {
  if (d.value == nullptr) return false;
  switch (d.type_code()) {
    case 0: {
      const uint8_t* text = d.value;
      const uint8_t* end = std::find(text, text + d.width, uint8_t{0});
      return std::any_of(text, end, [](uint8_t c) { return c != ' '; });
    }
    case 1:
    case 2: return d.value[0] != 0 && d.value[0] != ' ';
    case 3: return model::get16(d.value) != 0;
    default: return model::get32(d.value) != 0;
  }
}

// The mode a form prints in when the substitute mode follows the print mode
// (Draft for Graphic): the main forms print in the mode itself, the
// worksheets but the IT-2105 always in Draft, every other form in the
// substitute mode.
char mode_played(int form, const std::string& kind, char mode) {
  if (form <= 3) return mode;
  return kind == "Y" && form != 12 ? '1' : mode == '4' ? '1' : mode;
}

const data::LayoutSection* section_of(const data::LayoutSource& l, char mode) {
  for (const data::LayoutSection& s : l.sections) {
    if (s.mode == mode) return &s;
  }
  return nullptr;
}

bool has_letter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// What printed where a text stands, blank where the text has a blank (which
// may print as an underscore, or leave what printed there before).
std::string masked(std::string printed, std::string_view text) {
  for (size_t i = 0; i < printed.size() && i < text.size(); ++i) {
    if (text[i] == ' ') printed[i] = ' ';
  }
  return printed;
}

// What one printed page shows against its layout page.
struct PageCheck {
  const test::DeliveredLayouts& all;
  const data::LayoutSource& layout;
  char mode;                   // the mode the form prints in, '1' to '4'
  const data::LayoutPage& page;
  const std::vector<screen::FieldDesc>& fields;  // the printed copy's fields
  bool whole_dollars;
  std::string what;
  int captions = 0;  // captions seen on the page or in its form image
  int values = 0;    // filled values seen at their places

  // Laser data print two columns left of the Data columns (page 3 of the
  // IT-2105 excepted), under the form image drawn to match.
  int shift() const { return mode == '3' && !(layout.form == 12 && page.id == '3') ? 2 : 0; }

  // The Draft page of the same identifier; null when there is none.
  const data::LayoutPage* draft_page() const {
    for (const data::LayoutPage& p : section_of(layout, '1')->pages) {
      if (p.id == page.id) return &p;
    }
    return nullptr;
  }

  // A Laser page that has a Draft page carries that page's form image: taken
  // off the page here, the captions it draws counted.
  void take_form_image(std::string& bytes) {
    const data::LayoutPage* drawn = draft_page();
    if (drawn == nullptr) return;
    const std::string name = data::laser_image_name(data::layout_name(layout.form, all.entry(layout.form)->name), page.id);
    const std::string* image = all.file(name + ".HP");
    ASSERT_NE(image, nullptr) << what << ": no " << name << ".HP was compiled";
    const size_t at = bytes.find(*image);
    ASSERT_NE(at, std::string::npos) << what << ": the page lacks its form image " << name << ".HP";
    bytes.erase(at, image->size());
    const std::vector<int> rows = data::draft_rows_on_data(*drawn, page);
    for (size_t r = 0; r < drawn->lines.size(); ++r) {
      if (rows[r] < 0) continue;  // left out for want of room
      for (const data::LayoutItem& item : drawn->lines[r].items) {
        const bool caption = item.kind == data::LayoutItem::kText && has_letter(item.text);
        if (!caption || item.text.find("____") != std::string::npos) continue;  // rules are drawn, not written
        const size_t first = item.text.find_first_not_of(' '), last = item.text.find_last_not_of(' ');
        EXPECT_NE(image->find(item.text.substr(first, last - first + 1)), std::string::npos)
            << what << ": \"" << item.text << "\" is not in " << name << ".HP";
        ++captions;
      }
    }
  }

  // Every caption at its column, every filled field's printed extent holding
  // its value and every check mark of a value it has at its column, on the
  // printed line of the layout line.
  void check_lines(const std::vector<std::string>& printed) {
    ASSERT_GE(printed.size(), page.lines.size()) << what << ": too few lines";
    for (size_t r = 0; r < page.lines.size(); ++r) {
      const std::string line = printed[r] + std::string(data::kPageWidth, ' ');
      const std::string where = what + " line " + std::to_string(r + 1) + ":\n" + printed[r];
      for (const data::LayoutItem& item : page.lines[r].items) {
        const size_t column = static_cast<size_t>(std::max(0, item.column - 1 - shift()));
        if (item.kind == data::LayoutItem::kText) {
          EXPECT_EQ(masked(line.substr(column, item.text.size()), item.text), item.text) << where;
          captions += has_letter(item.text) ? 1 : 0;
          continue;
        }
        if (item.form != layout.form || (item.kind != data::LayoutItem::kField && item.kind != data::LayoutItem::kCheck)) {
          continue;
        }
        const screen::FieldDesc& d = fields.at(static_cast<size_t>(item.field));
        if (item.kind == data::LayoutItem::kCheck) {
          if (d.value == nullptr || d.value[0] != static_cast<uint8_t>(item.mark)) continue;
          EXPECT_EQ(line[column], 'X') << where << "\n<" << item.text << "=" << item.mark << "> at column " << column + 1;
        } else {
          if (!holds_value(d)) continue;
          EXPECT_NE(line.substr(column, static_cast<size_t>(item.width)).find_first_not_of(' '), std::string::npos)
              << where << "\n[" << item.text << "] is blank at columns " << column + 1 << " to " << column + item.width;
          // Its text from the column on, as far as the layout gives it room
          // (the sample's counts run past the digits a preparer can enter).
          std::string value = item.command == layout::kFourDecimals ? print::four_decimals(print::field_value32(d))
                              : item.command == layout::kFourDecimalsShort
                                  ? print::four_decimals_short(print::field_value32(d))
                                  : print::field_text(d, whole_dollars);
          value.resize(std::min(value.size(), static_cast<size_t>(item.width)));
          EXPECT_EQ(masked(line.substr(column, value.size()), value), value)
              << where << "\n[" << item.text << "] at column " << column + 1;
        }
        ++values;
      }
    }
  }
};

// Every form of a return prints in every mode it can print in: Draft, Data,
// Laser (the Data pages on their form images) and, for the main forms,
// Graphic.  Each printed page is the page of the section the form plays, with
// its captions (but in Data mode, which prints the values alone) and its
// filled values where its layout puts them.
TEST(LayoutPreviews, EveryFormPrintsInEveryMode) {
  const test::DeliveredLayouts all;
  ASSERT_TRUE(all.d.ok()) << all.d.text();
  for (int main_form : {1, 2, 3}) {
    SampleReturn sample(main_form);
    ASSERT_EQ(sample.error, "");
    model::Session& f = sample.session.program->forms;
    settings::PrintSettings& print = sample.session.program->options.print;
    print.horizontal = 0;  // the pages where their layouts put them
    print.vertical = 0;
    for (char mode : {'1', '2', '3', '4'}) {
      print.form_print_mode = mode;
      print.substitute_mode = mode == '4' ? '1' : mode;  // supporting forms have no Graphic layouts
      for (const auto& [form, copy] : sample.copies()) {
        const std::string what = "form " + std::to_string(form) + " mode " + mode;
        const data::LayoutSource* layout = all.layout(form);
        ASSERT_NE(layout, nullptr) << what;
        const char played = mode_played(form, all.entry(form)->kind, mode);
        const data::LayoutSection* section = section_of(*layout, played == '3' ? '2' : played);  // Laser plays Data
        ASSERT_NE(section, nullptr) << what;
        std::string bytes;
        ASSERT_EQ(sample.play(copy, bytes), 1) << what << ": " << tool::message_line(sample.session);
        const std::vector<std::string> pages = pages_of(bytes);
        ASSERT_EQ(pages.size(), section->pages.size()) << what;
        model::make_form_current(f, form);
        if (form > 3) {
          model::select_copy(f, form, copy);
        }
        int values = 0;
        for (size_t i = 0; i < pages.size(); ++i) {
          PageCheck check{all,           *layout, played, section->pages[i], f.screen.store.forms.fields,
                          f.options.whole_dollar == 'Y', what + " page " + section->pages[i].id};
          std::string page = pages[i];
          const bool on_form_image = played == '3' && check.draft_page() != nullptr;
          if (on_form_image) check.take_form_image(page);
          check.check_lines(paper_lines(page));
          if (played == '1' || played == '4' || on_form_image) {
            EXPECT_GT(check.captions, 0) << check.what << ": no caption";
          }
          values += check.values;
        }
        // A page may hold only lines the sample leaves at zero (the IT-2105
        // installments, as the sample's 1995 withholding covers the required
        // payment); a form does not.
        EXPECT_GT(values, 0) << what << ": no filled value";
      }
    }
  }
}

// The compiler checks that what follows a keyword leaves it room by the
// longest text it gives; the sample return's texts must keep within it.
TEST(LayoutPreviews, KeywordsKeepWithinTheRoomTheCompilerAllows) {
  SampleReturn sample(1);
  ASSERT_EQ(sample.error, "");
  model::Session& f = sample.session.program->forms;
  print::NameTexts names = print::build_name_texts(f);
  std::array<bool, 151> printed{};
  for (const auto& [keyword, width] : data::layout_keywords()) {
    // NYA and NY203ATT make another form current; the amounts and dates read
    // at fixed offsets of the current form belong to the forms that carry
    // them, which no layout names yet.
    if (keyword == "NYA" || keyword == "NY203ATT" || keyword.starts_with("ES") || keyword.starts_with("DATE") ||
        keyword == "D214" || keyword == "JNAMEX" || keyword == "C1" || keyword == "C2") {
      continue;
    }
    model::make_form_current(f, 1);
    const std::string text = print::keyword_text(f, keyword, print::MergeContext{&names, &printed});
    EXPECT_LE(static_cast<int>(text.size()), width) << keyword << ": \"" << text << "\"";
  }
}

// Every page of the IT-201, on every driver and in every mode, starts from
// the printer's normal state and page set-up (string K before the page's
// first line end), prints its title in bold, on HP in the PC-8 symbol set;
// the Draft headings are underlined only with the underline codes option.
TEST(LayoutPreviews, EveryPageStartsFromThePrintersNormalState) {
  SampleReturn sample(1);
  ASSERT_EQ(sample.error, "");
  shell::Program& p = *sample.session.program;
  settings::PrintSettings& print = p.options.print;
  for (char type : {'1', '4', '5'}) {
    print.printer_type = type;
    ASSERT_EQ(print::load_driver(p.forms), 1);
    const std::string k(print.codes.sent('K')), bold(print.codes.sent('E')), underline(print.codes.sent('C'));
    for (char mode : {'1', '2', '3', '4'}) {
      for (char codes : {'N', 'Y'}) {
        print.form_print_mode = mode;
        print.underline_codes = codes;
        std::string bytes;
        ASSERT_EQ(sample.play(0, bytes), 1);
        const std::string what = std::string("type ") + type + " mode " + mode + " underline " + codes;
        int pages = 0;
        for (size_t start = 0, end; (end = bytes.find('\f', start)) != std::string::npos; start = end + 1, ++pages) {
          const std::string page = bytes.substr(start, end - start);
          const size_t first_line = page.find('\n');
          EXPECT_LT(page.find(k), first_line) << what << " page " << pages + 1;
          if (type == '5' && mode != '2') {
            EXPECT_NE(page.find("\x1b(10U"), std::string::npos) << what;
          }
          // Bold is on when the title prints (Laser: in the PCL form image,
          // which means something on a LaserJet only).
          if (mode != '2' && (mode != '3' || type == '5')) {
            const size_t title = page.find("IT-201");
            const size_t on = page.rfind(bold, title);
            EXPECT_NE(on, std::string::npos) << what << " page " << pages + 1;
            if (on != std::string::npos) {
              EXPECT_EQ(page.substr(on, title - on).find(print.codes.sent('F')), std::string::npos) << what;
            }
          }
        }
        EXPECT_EQ(pages, 4) << what;
        if (mode == '1') {
          EXPECT_EQ(bytes.find(underline + "FILING") != std::string::npos, codes == 'Y') << what;
        }
      }
    }
  }
}

// A word of `pdftotext -bbox`: its text and box in points.
struct Word {
  std::string text;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

std::vector<Word> words_of(const std::string& pdf, const fs::path& dir) {
  const fs::path html = dir / "words.html";
  const std::string command = "pdftotext -bbox '" + pdf + "' '" + html.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<Word> words;
  const std::string text = host_file(html);
  for (size_t at = 0; (at = text.find("<word xMin=\"", at)) != std::string::npos;) {
    Word w;
    if (std::sscanf(text.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &w.x0, &w.y0, &w.x1,
                    &w.y1) != 4)
      break;
    const size_t start = text.find('>', at) + 1;
    const size_t end = text.find("</word>", start);
    w.text = text.substr(start, end - start);
    words.push_back(w);
    at = end;
  }
  return words;
}

// The IT-201 as a PDF in every mode on a LaserJet: every word a quarter
// inch inside the letter page and on the 10-pitch grid, and a Laser page
// complete with the captions and boxes of its form image under the data.
// With NY94_PREVIEW_PDF_DIR set the PDFs are kept there (the preview
// script makes the pictures in docs/print of them).
TEST(LayoutPreviews, It201PdfPagesStayInsideThePrintableArea) {
  SampleReturn sample(1);
  ASSERT_EQ(sample.error, "");
  shell::Program& p = *sample.session.program;
  p.options.print.printer_type = '5';
  ASSERT_EQ(print::load_driver(p.forms), 1);
  const char* keep = std::getenv("NY94_PREVIEW_PDF_DIR");
  const struct {
    char mode;
    const char* name;
  } modes[] = {{'1', "draft"}, {'2', "data"}, {'3', "laser"}, {'4', "graphic"}};
  for (const auto& [mode, name] : modes) {
    p.options.print.form_print_mode = mode;
    std::string bytes;
    ASSERT_EQ(sample.play(0, bytes, print::Destination::pdf), 1) << name;
    const fs::path pdf = sample.scratch.path() / "PREVIEW.PDF";
    const std::vector<Word> words = words_of(pdf.string(), sample.scratch.path());
    ASSERT_GT(words.size(), 100u) << name;
    for (const Word& w : words) {
      EXPECT_GE(w.x0, 18 - 0.01) << name << ": " << w.text;
      EXPECT_GE(w.y0, 18 - 0.01) << name << ": " << w.text;
      EXPECT_LE(w.x1, 612 - 18 + 0.01) << name << ": " << w.text;
      EXPECT_LE(w.y1, 792 - 18 + 0.01) << name << ": " << w.text;
      const double column = (w.x0 - 18) / 7.2;
      EXPECT_NEAR(column, std::round(column), 0.01) << name << ": " << w.text << " off the 10-pitch grid";
    }
    bool caption = false, value = false;
    for (const Word& w : words) {
      caption = caption || w.text == "salaries,";
      value = value || w.text == "13,703.50";  // the sample's wages
    }
    EXPECT_TRUE(value) << name;
    EXPECT_EQ(caption, mode != '2') << name << ": Data pages print the values alone, Laser pages on their form";
    if (keep) fs::copy_file(pdf, fs::path(keep) / ("IT201-" + std::string(name) + ".pdf"),
                            fs::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace ny94

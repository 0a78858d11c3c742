// The output channel: every printed byte leaves the program through here, to
// the printer port of the print settings, to a print file (print path +
// return name + ".LDT"), or rendered into a PDF file (print path + return
// name + ".PDF", when the print options ask for PDF).  Forms, statements,
// letters and printed help all print through one Output:
//
//   print::Output out(session);
//   if (!out.ready_check() || !out.open(session.ret.name)) return;   // messages shown
//   out.line("Some text");          // trailing blanks dropped, CR LF
//   out.form_feed();
//   out.close();                    // also done by the destructor
//
// `open` builds the setup bytes from the setup string; the driver's control
// strings are those loaded into the print settings (print::load_driver).
// A closed Output ignores what is sent to it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/safe_file.h"
#include "settings/print_settings.h"

namespace ny94::widgets {
struct Widgets;
}

namespace ny94::print {

class PdfDocument;
class PageReader;

enum class Destination { printer, print_file, pdf };

// Where the print settings send a job.
Destination destination_of(const settings::PrintSettings& p);
// "TAX" for a blank return name, else the name without its blanks.
std::string job_name(std::string_view return_name);
// The DOS path of the print file of a job: print path + name + ".LDT" (or
// ".PDF").
std::string print_file_path(const settings::PrintSettings& p, std::string_view return_name, Destination d);

class Output {
 public:
  explicit Output(widgets::Widgets& w);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Printing to the printer: the port's status; when it is not ready,
  // message 14 and a key: Esc gives false, any other key true.  Printing to
  // a file: always true.
  bool ready_check();
  // Opens the channel for the return named (8 characters, blank: "TAX") and
  // builds the setup bytes.  A print file that cannot be created shows
  // message 39 and gives false; nothing is opened then.
  bool open(std::string_view return_name);
  // Opens a host file of the caller's choosing as a print file or a PDF
  // (ny94tool's --ldt and --pdf); false when it cannot be created.
  bool open_host_file(const std::string& host_path, Destination d);
  bool is_open() const { return open_; }
  Destination destination() const { return destination_; }
  // "PRN" for the printer, otherwise the DOS path of the file.
  const std::string& name() const { return name_; }

  void byte(uint8_t b);
  void bytes(std::string_view b);
  // Control string A .. O of the loaded driver, up to its first NUL.
  void control(char letter);
  // The setup bytes, up to their first NUL.
  void setup();
  // The text without its trailing blanks, then carriage return and line
  // feed; line_count goes up by one.
  void line(std::string_view text);
  void form_feed();
  // Everything sent so far reaches the printer (a pause before a page).
  void flush();
  // File closed (a PDF rendered and written), printer stream flushed.
  // Returns false when the file could not be written completely: the file
  // it replaces is then as it was (a print file or PDF is written beside
  // its target and put in its place whole), and a job of the program shows
  // message 5.
  bool close();
  // Closes without putting the file in place: the old one stays.
  void abandon();
  // Why the file could not be created or written (the system's reason).
  const std::string& error() const { return error_; }

  // The pages of the last PDF closed.
  int pdf_pages() const { return pdf_pages_; }

  // Lines sent since the page started, kept by whoever lays out pages (the
  // form engine and the statements share it).
  int line_count = 0;
  // The layout or laser form file a job stopped without (the name the
  // notice on the screen shows), for a caller that reports it in words.
  std::string missing_file;

  const settings::PrinterCodes& codes() const;
  // The printer type is an HP type (5 or 6).
  bool hp() const;

 private:
  widgets::Widgets& w_;
  Destination destination_ = Destination::printer;
  bool open_ = false;
  std::string name_ = "PRN";
  std::FILE* file_ = nullptr;   // the stream of `safe_`
  platform::SafeFile safe_;
  std::string error_;
  bool messages_ = false;       // a job of the program: failures shown as messages
  // A PDF is opened or closed: its renderer, the pages read from the
  // bytes as they come; false when this program cannot write PDF files.
  bool start_pdf();
  bool end_pdf();
  std::string pending_;  // file bytes not yet written or read into pages
  std::unique_ptr<PdfDocument> pdf_;
  std::unique_ptr<PageReader> pages_;
  int pdf_pages_ = 0;
};

}  // namespace ny94::print

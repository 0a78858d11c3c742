#include "print/output.h"

#include <algorithm>

#include "base/message_numbers.h"
#include "platform/keys.h"
#include "print/driver.h"
#include "print/pdf_render.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "widgets/widgets.h"

namespace ny94::print {

namespace {

constexpr uint8_t kNotReadyBits = 0x69;
constexpr size_t kFileBlock = 1 << 16;

int port_number(const settings::PrintSettings& p) {
  return p.printer_port >= '1' && p.printer_port <= '4' ? p.printer_port - '1' : 0;
}

}  // namespace

Destination destination_of(const settings::PrintSettings& p) {
  if (p.output_to_pdf == 'Y') return Destination::pdf;
  return p.output_to_printer == 'N' ? Destination::print_file : Destination::printer;
}

std::string job_name(std::string_view return_name) {
  std::string name(return_name.substr(0, 8));
  screen::remove_blanks(name);
  return name.empty() ? "TAX" : name;
}

std::string print_file_path(const settings::PrintSettings& p, std::string_view return_name, Destination d) {
  return screen::build_path(p.print_path, job_name(return_name), d == Destination::pdf ? ".PDF" : ".LDT");
}

Output::Output(widgets::Widgets& w) : w_(w) {}

Output::~Output() { close(); }

const settings::PrinterCodes& Output::codes() const { return w_.options.print.codes; }

bool Output::hp() const { return is_hp(w_.options.print.printer_type); }

bool Output::ready_check() {
  const settings::PrintSettings& p = w_.options.print;
  if (destination_of(p) != Destination::printer) return true;
  if ((w_.machine.printers.status(port_number(p)) & kNotReadyBits) == 0) return true;
  screen::show_message(w_.ui, msg::kPrinterNotReady);
  return screen::get_key(w_.ui) != keys::kEsc;
}

bool Output::open(std::string_view return_name) {
  close();
  settings::PrintSettings& p = w_.options.print;
  build_setup_bytes(p);
  destination_ = destination_of(p);
  line_count = 0;
  if (destination_ == Destination::printer) {
    name_ = "PRN";
    open_ = true;
    return true;
  }
  name_ = print_file_path(p, return_name, destination_);
  const std::string host = w_.machine.drives.resolve(name_);
  file_ = !host.empty() && safe_.open(host, error_) ? safe_.stream() : nullptr;
  messages_ = true;
  if (file_ && destination_ == Destination::pdf && !start_pdf()) file_ = nullptr;
  if (!file_) {
    safe_.abandon();
    screen::show_message(w_.ui, msg::kCannotCreateTaxFile);
    destination_ = Destination::printer;
    name_ = "PRN";
    return false;
  }
  open_ = true;
  return true;
}

bool Output::open_host_file(const std::string& host_path, Destination d) {
  close();
  build_setup_bytes(w_.options.print);
  line_count = 0;
  destination_ = d == Destination::printer ? Destination::print_file : d;
  file_ = safe_.open(host_path, error_) ? safe_.stream() : nullptr;
  if (!file_) safe_.abandon();
  messages_ = false;
  name_ = host_path;
  if (file_ && destination_ == Destination::pdf && !start_pdf()) {
    error_ = "this program cannot write PDF files";
    safe_.abandon();
    file_ = nullptr;
  }
  open_ = file_ != nullptr;
  return open_;
}

void Output::byte(uint8_t b) {
  if (!open_) return;
  if (destination_ == Destination::printer) {
    w_.machine.printers.output(port_number(w_.options.print), b);
    return;
  }
  pending_ += static_cast<char>(b);
  if (pending_.size() >= kFileBlock) flush();
}

void Output::bytes(std::string_view b) {
  if (!open_) return;
  if (destination_ == Destination::printer) {
    for (char c : b) byte(static_cast<uint8_t>(c));
    return;
  }
  pending_.append(b);
  if (pending_.size() >= kFileBlock) flush();
}

void Output::control(char letter) { bytes(codes().sent(letter)); }

void Output::setup() { bytes(codes().setup()); }

void Output::line(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  bytes(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
  byte('\r');
  ++line_count;
  byte('\n');
}

void Output::form_feed() { byte('\f'); }

void Output::flush() {
  if (!open_) return;
  if (destination_ == Destination::print_file && file_ && !pending_.empty()) {
    std::fwrite(pending_.data(), 1, pending_.size(), file_);
    pending_.clear();
  }
  // The PDF gets the pages finished so far.
  if (destination_ == Destination::pdf && pages_ && !pending_.empty()) {
    pages_->feed(pending_);
    pending_.clear();
  }
  if (file_) std::fflush(file_);
}

bool Output::start_pdf() {
  const platform::DateTime now = w_.machine.clock.now();
  pdf_ = open_pdf_document(file_, &now);
  if (!pdf_) return false;
  pages_ = std::make_unique<PageReader>(codes(), [this](const PrintedPage& page) { pdf_->add_page(page); });
  return true;
}

bool Output::end_pdf() {
  if (!pdf_) return false;
  pages_->feed(pending_);
  pending_.clear();
  pages_->finish();
  pdf_pages_ = std::max(pages_->pages(), 1);  // an empty job is one blank page
  const bool written = pdf_->finish();
  pages_.reset();
  pdf_.reset();
  return written;
}

bool Output::close() {
  if (!open_) return true;
  bool written = true;
  if (destination_ == Destination::printer) {
    w_.machine.printers.close(port_number(w_.options.print));
  } else {
    if (destination_ == Destination::pdf) {
      written = end_pdf();
    } else {
      flush();
    }
    // A failed write is the commit's to report, with its reason.
    if (!written && std::ferror(file_) == 0) {
      error_ = "the PDF could not be made";
      safe_.abandon();
    } else {
      written = safe_.commit(error_);
    }
    file_ = nullptr;
    if (!written && messages_) screen::show_message(w_.ui, msg::kDiskFull);
  }
  open_ = false;
  return written;
}

void Output::abandon() {
  if (!open_) return;
  if (destination_ == Destination::printer) {
    close();
    return;
  }
  pending_.clear();
  pages_.reset();
  pdf_.reset();   // what it still writes goes into the file about to be dropped
  safe_.abandon();
  file_ = nullptr;
  open_ = false;
}

}  // namespace ny94::print

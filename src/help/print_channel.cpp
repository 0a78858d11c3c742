#include "help/print_channel.h"

#include <string>

#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/menu.h"
#include "screen/text.h"

namespace ny94::help {

namespace {

int port_of(const settings::PrintSettings& s) {
  return s.printer_port >= '1' && s.printer_port <= '4' ? s.printer_port - '1' : 0;
}

}  // namespace

bool PrintChannel::open() {
  close();
  const settings::PrintSettings& s = f_.options.print;
  to_printer_ = s.output_to_printer != 'N';
  if (to_printer_) {
    if ((f_.machine.printers.status(port_of(s)) & 0x69) != 0) {
      screen::show_message(f_.ui, 14);
      if (screen::get_key(f_.ui) == keys::kEsc) return false;
    }
    open_ = true;
    return true;
  }
  std::string name = f_.ret.name;
  screen::remove_blanks(name);
  if (name.empty()) name = "TAX";
  file_ = f_.machine.drives.open(screen::build_path(s.print_path, name, ".LDT"), "wb");
  if (file_ == nullptr) {
    screen::show_message(f_.ui, 39);
    return false;
  }
  open_ = true;
  return true;
}

void PrintChannel::send(std::string_view bytes) {
  if (!open_) return;
  if (file_ != nullptr) {
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    return;
  }
  const int port = port_of(f_.options.print);
  for (char c : bytes) f_.machine.printers.output(port, static_cast<uint8_t>(c));
}

void PrintChannel::close() {
  if (!open_) return;
  if (file_ != nullptr) std::fclose(file_);
  else f_.machine.printers.close(port_of(f_.options.print));
  file_ = nullptr;
  open_ = false;
}

}  // namespace ny94::help

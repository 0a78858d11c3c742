// The whole program, headless, started on damaged program files: one of the
// delivered files (screens, menus, catalogue, completion lists) has fuzz
// bytes written over it, or the options file or the federal module's
// options file is made of them.  A new return is then walked through every
// page, the forms list, a save, a load and the way out.  The headless
// console answers Esc and F10 once its keys are used up and stops the
// process when even those do not end the program; a loop that reads no key
// at all is caught by the fuzzer's time-out.
//
// Input: byte 0 picks the file (and the main form), bytes 1 to 4 the
// offset to damage at, the rest the bytes written there.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "shell/program.h"

namespace {

namespace fs = std::filesystem;

// The delivered files that may be damaged, then the two options files,
// which are made of the fuzz bytes whole.
constexpr const char* kDelivered[] = {"VO94.S94",    "NYFORMS.S94", "NYSCRN1.S94", "NYSCRN2.S94",
                                      "NYSCRN3.S94", "NYSCRN4.S94", "VO94.KEY"};
constexpr int kDeliveredCount = static_cast<int>(std::size(kDelivered));
constexpr int kChoices = kDeliveredCount + 2;

// The keys of the walk: a new return on the main form chosen, a name and a
// number typed, every page, the forms list and a worksheet from it, a save,
// the way out, the saved return loaded again, and the way out of the
// program.  Damage may leave the program elsewhere than the walk expects
// (the save dialog's page broken, so that its texts go into fields of the
// form).  The keys after the walk lead out of any place: each round clears
// the field under the cursor and tries a blank and a 1 in it (a field the
// preparer typed wrongly keeps the cursor until it is right), then leaves
// with F10 and Esc and says yes to the quit question with F9, a key that
// types nothing into a field.  The console's own Esc and F10 alone would
// answer no to that question for ever.
std::string walk(char main_form_key) {
  std::string keys = std::string("1") + main_form_key + "JOHN{TAB}12345{TAB}";
  for (int page = 0; page < 12; ++page) keys += "{PGDN}";
  keys += "{F8}ITEMLIM{ENTER}{F10}{ESC}";
  keys += "{F2}FUZZ{ENTER}{ENTER}FUZZ RETURN{F2}{F10}";
  keys += "12{ENTER}{F10}Q";
  for (int way_out = 0; way_out < 30; ++way_out) keys += "{CTRL-END}{TAB}{CTRL-END}1{TAB}{F10}{F9}{ESC}{F9}{F10}{F9}";
  return keys;
}

// Once the walk and the console's own answers are used up, a program that
// still reads keys could not be left: that is a finding, and aborting
// makes the fuzzer keep the input.
class WalkConsole : public ny94::platform::HeadlessConsole {
 public:
  int read_key() override {
    if (exhausted_reads() >= 900) {
      std::fputs("the program could not be left with the keys that lead out\n", stderr);
      std::abort();
    }
    return HeadlessConsole::read_key();
  }
};

struct Setup {
  Setup() {
    program = bench.dir / "NY94";
    fs::create_directories(program);
    fs::create_directories(bench.dir / "KELVOR94");
    for (const char* name : kDelivered) {
      std::ifstream in(fs::path(NY94_PROGRAM_DIR) / name, std::ios::binary);
      pristine[name] = std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
  }
  void write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ny94::fuzz::Bench bench;
  fs::path program;
  std::map<std::string, std::vector<uint8_t>> pristine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  if (size < 5) return 0;
  const int choice = data[0] % kChoices;
  uint32_t offset = 0;
  std::memcpy(&offset, data + 1, 4);
  const std::vector<uint8_t> bytes(data + 5, data + size);

  // Every run starts from the delivered files and no options.
  for (const auto& [name, content] : setup.pristine) setup.write(setup.program / name, content);
  std::error_code ignored;
  for (const char* name : {"VO94.OPT", "FUZZ.NY4", "FUZZ.BNY", "TEMP!.S94"}) fs::remove(setup.program / name, ignored);
  fs::remove(setup.bench.dir / "KELVOR94" / "US94.OPT", ignored);

  if (choice < kDeliveredCount) {
    std::vector<uint8_t> damaged = setup.pristine[kDelivered[choice]];
    const size_t at = damaged.empty() ? 0 : offset % damaged.size();
    if (data[0] & 0x80) {
      damaged.resize(at);  // cut off there
    } else {
      for (size_t i = 0; i < bytes.size(); ++i) {
        if (at + i < damaged.size()) damaged[at + i] = bytes[i];
      }
    }
    setup.write(setup.program / kDelivered[choice], damaged);
  } else if (choice == kDeliveredCount) {
    setup.write(setup.program / "VO94.OPT", bytes);
  } else {
    setup.write(setup.bench.dir / "KELVOR94" / "US94.OPT", bytes);
  }

  ny94::platform::Machine machine;
  auto console = std::make_unique<WalkConsole>();
  static const char kMainForms[] = {'1', 'A', 'N'};
  console->push_script(walk(kMainForms[(data[0] >> 4) % 3]));
  machine.console = std::move(console);
  machine.drives = ny94::platform::Drives("C=" + setup.bench.dir.string());
  machine.clock = ny94::platform::Clock(ny94::platform::DateTime{1995, 4, 15, 10, 30, 0});
  auto program = std::make_unique<ny94::shell::Program>(machine);
  const std::string argv0 = (setup.program / "ny94").string();
  const char* const argv[] = {argv0.c_str()};
  ny94::fuzz::ran_to_end([&] { ny94::shell::run_program(*program, 1, argv); });
  return 0;
}

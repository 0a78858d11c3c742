// Reading, caching and sorting the directory of return files.
#include "returns/return_directory.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "base/message_numbers.h"
#include "model/session.h"
#include "platform/dospath.h"
#include "screen/menu.h"
#include "screen/text.h"

namespace ny94::returns {

namespace {

using Entry = model::ReturnDirectory::Entry;

constexpr size_t kHeaderBytes = 41;
// Two bytes of length, one of type and 13 of date and time come first; 16 and the 25 of the
// description make up the 41 bytes read.
constexpr size_t kDescriptionAt = 16;   // after length, type, date and time
constexpr size_t kDescriptionWidth = 25;

// Whether entry j must come before entry i in the listing order.
bool comes_first(char order, const Entry& j, const Entry& i) {
  // DOS dates and times hold their larger units in the higher bits, so comparing them as numbers
  // orders them by time. Order '3' puts the oldest first and '4' the newest; other values leave
  // the order in which the files were found.
  switch (order) {
    case '2': return j.name < i.name;
    case '3': return j.date < i.date || (j.date == i.date && j.time < i.time);
    case '4': return j.date > i.date || (j.date == i.date && j.time > i.time);
    default: return false;
  }
}

// After each round of the outer loop, entry i is final. The work grows with the square of the
// count: a full table of 500 takes 124,750 comparisons.
void sort_listing(std::vector<Entry>& entries, char order) {
  for (size_t i = 0; i < entries.size(); ++i) {
    for (size_t j = i + 1; j < entries.size(); ++j) {
      if (comes_first(order, entries[j], entries[i])) std::swap(entries[i], entries[j]);
    }
  }
}

std::string two_digits(unsigned n) {
  // Keeps both digits in range: a year of 103, which is 2003, shows as "03".
  n %= 100;
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

int read_return_directory(model::Session& f, std::string_view dir, std::string_view ext) {
  model::ReturnDirectory& table = f.directory;
  platform::Drives& drives = f.machine.drives;
  std::string source = screen::build_path(dir, "*", ext);
  for (char& c : source) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The listing is read every time: another program may have added,
  // removed or rewritten a file since the last one (a kept listing would
  // show a deleted return, and miss a new one, until the program itself
  // changed a file), and reading it costs next to nothing.
  table.read_from = source;
  drives.last_critical_error = platform::kNoCriticalError;
  screen::show_status(f.ui, "Reading directory...");
  table.entries.clear();
  platform::FindData found;
  for (int more = drives.find_first(screen::build_path(dir, "*", ext), 0, found);
       more && static_cast<int>(table.entries.size()) < kMaxListedReturns; more = drives.find_next(found)) {
    Entry e;
    e.name = found.name.substr(0, std::min(found.name.find('.'), size_t{8}));
    e.date = found.dos_date;
    e.time = found.dos_time;
    table.entries.push_back(std::move(e));
  }
  if (f.options.sort_order != '1') {
    screen::show_status(f.ui, "Sorting directory...");
    table.reread = false;
    sort_listing(table.entries, f.options.sort_order);
  }
  screen::clear_status(f.ui);
  const int count = static_cast<int>(table.entries.size());
  if (drives.last_critical_error != platform::kNoCriticalError) {
    screen::show_message(f.ui, msg::kDiskDriveError);
  } else if (count == 0) {
    screen::show_message(f.ui, msg::kNoReturnsFound);
  } else if (count == kMaxListedReturns) {
    screen::show_message(f.ui, msg::kMaxReturnsListed);
  }
  return count;
}

std::string return_description(model::Session& f, std::string_view path) {
  std::string description(kDescriptionWidth, ' ');
  std::FILE* file = f.machine.drives.open(path, "rb");
  if (!file) return description;
  char header[kHeaderBytes];
  const size_t got = std::fread(header, 1, kHeaderBytes, file);
  std::fclose(file);
  // A file shorter than a header or of another kind gets the blank description, so the listing
  // keeps its width.
  if (got < kHeaderBytes || header[2] != 'H') return description;
  for (size_t i = 0; i < kDescriptionWidth; ++i) {
    const char c = header[kDescriptionAt + i];
    description[i] = c == '\0' ? ' ' : c;
  }
  return description;
}

// The year field counts from 1980; the listing has room for two digits, so
// years from 2000 on show their last two.
std::string listing_date(uint16_t dos_date) {
  // Day in the low 5 bits, month in the next 4, year above them. The value 7793 is day 17, month 3
  // and year 15, shown as "03-17-95".
  const unsigned day = dos_date & 0x1Fu;
  const unsigned month = (dos_date >> 5) & 0x0Fu;
  const unsigned year = (dos_date >> 9) + 80u;
  return two_digits(month) + "-" + two_digits(day) + "-" + two_digits(year);
}

std::string listing_time(uint16_t dos_time) {
  // The low 5 bits hold the seconds and are left out. The value 29792 gives "14:35".
  return two_digits(dos_time >> 11) + ":" + two_digits((dos_time >> 5) & 0x3Fu);
}

bool valid_return_name(std::string_view name) {
  const size_t end = name.find_last_not_of(' ');
  // Nothing but blanks is not a name, and neither is an empty text.
  if (end == std::string_view::npos) return false;
  name = name.substr(0, end + 1);
  // The length is taken after the trailing blanks are cut, so a padded "SMITH" passes.
  return name.size() <= 8 && name.find('.') == std::string_view::npos && platform::dos_name_valid(name);
}

int check_return_name(model::Session& f, std::string_view name) {
  if (valid_return_name(name)) return 1;
  screen::show_message(f.ui, msg::kInvalidFilename);
  return 0;
}

}  // namespace ny94::returns

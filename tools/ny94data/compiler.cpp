#include "compiler.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "catalogue.h"
#include "fields_header.h"
#include "help_source.h"
#include "drivers.h"
#include "keylists.h"
#include "letter_templates.h"
#include "layouts_build.h"
#include "screen/screenfile.h"
#include "screen_source.h"

namespace ny94::data {
namespace {

namespace fs = std::filesystem;

constexpr int kForms = 26;
constexpr int kMenuFiles = 4;
constexpr int kHeaderOffsets = 27;

std::string area_of(const std::string& path) {
  const size_t slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool has_extension(const std::string& path, std::string_view ext) { return path.ends_with(ext); }


struct Build {
  const std::vector<SourceFile>& sources;
  BuildOutput& out;
  Diagnostics& d;

  const SourceFile* catalogue_file = nullptr;
  std::vector<CatalogueEntry> catalogue;
  std::vector<KeyList> lists;
  std::string lists_file;
  std::vector<const SourceFile*> letter_sources;
  std::vector<std::unique_ptr<ScreenSource>> screens;
  std::map<int, const ScreenSource*> forms;
  std::map<int, const ScreenSource*> menus;
  std::set<int> broken_forms;
  std::set<int> broken_menus;
  std::vector<const SourceFile*> layouts;
  std::vector<const SourceFile*> help_sources;
  std::vector<std::pair<std::string, std::string>> drivers;  // printer drivers: file name, bytes

  int catalogue_line(int form) const {
    for (const CatalogueEntry& e : catalogue) {
      if (e.form == form) return e.source_line;
    }
    return 1;
  }
  std::string catalogue_name() const { return catalogue_file ? catalogue_file->shown : "catalogue"; }

  void screen(const SourceFile& f, bool menu_area) {
    auto s = std::make_unique<ScreenSource>();
    if (!compile_screen_source(f.text, f.shown, *s, d)) {
      // Its errors are reported; it is not missing as well.
      if (s->number > 0) (s->menu() ? broken_menus : broken_forms).insert(s->number);
      return;
    }
    if (s->menu() != menu_area) {
      d.error(f.shown, s->target_line,
              menu_area ? "data/menus holds menu screens (\"menu NYSCRNn.S94\")" : "data/screens holds forms (\"form N\")");
      return;
    }
    auto& by_number = s->menu() ? menus : forms;
    if (auto it = by_number.find(s->number); it != by_number.end()) {
      d.error(f.shown, s->target_line, (s->menu() ? s->menu_file() : "form " + std::to_string(s->number)) +
                                           " already comes from " + it->second->file);
      return;
    }
    by_number[s->number] = s.get();
    screens.push_back(std::move(s));
  }

  void classify() {
    std::string keylist_text;
    for (const SourceFile& f : sources) {
      const std::string area = area_of(f.path);
      if (has_extension(f.path, ".md")) continue;  // notes for the authors
      if ((area == "screens" || area == "menus") && has_extension(f.path, ".scr")) {
        screen(f, area == "menus");
      } else if (area == "catalogue" && has_extension(f.path, ".cat")) {
        if (catalogue_file != nullptr) {
          d.error(f.shown, 1, "a second catalogue (the first is " + catalogue_file->shown + ")");
          continue;
        }
        catalogue_file = &f;
        parse_catalogue(f.text, f.shown, catalogue, d);
      } else if (area == "layouts" && has_extension(f.path, ".lay")) {
        layouts.push_back(&f);
      } else if (area == "help") {
        help_sources.push_back(&f);
      } else if (area == "drivers" && has_extension(f.path, ".drv")) {
        if (auto driver = compile_driver(f, d); !driver.first.empty()) drivers.push_back(std::move(driver));
      } else if (area == "keylists" && has_extension(f.path, ".key")) {
        parse_key_lists(f.text, f.shown, lists, d);
        if (lists_file.empty()) lists_file = f.shown;
      } else if (area == "letters" && has_extension(f.path, ".ltr")) {
        letter_sources.push_back(&f);
      } else {
        d.error(f.shown, 1, "no data file is built from this source (screens/*.scr, menus/*.scr, catalogue/*.cat, "
                            "keylists/*.key, drivers/*.drv, help/*.hlp, help/*.msg, letters/*.ltr, layouts/*.lay)");
      }
    }
  }

  void check_complete() {
    if (catalogue_file == nullptr) {
      d.error("data/catalogue", 1, "no catalogue source (catalogue/*.cat)");
      return;
    }
    for (int form = 1; form <= kForms; ++form) {
      if (!forms.contains(form) && !broken_forms.contains(form)) {
        d.error(catalogue_name(), catalogue_line(form), "form " + std::to_string(form) + " has no screen source in data/screens");
      }
    }
    for (int m = 1; m <= kMenuFiles; ++m) {
      if (!menus.contains(m) && !broken_menus.contains(m)) {
        d.error(catalogue_name(), catalogue_line(0),
                "menu screen file NYSCRN" + std::to_string(m) + ".S94 has no source in data/menus");
      }
    }
  }

  // The page tables hold every form's pages after the 50 menu slots; each form
  // takes its highest page number + 1 slots.
  void check_page_slots() {
    int used = screen::kMenuPages;
    for (const auto& [form, s] : forms) {
      used += s->pages.back().number + 1;
      if (used > screen::kPageSlots) {
        d.error(s->file, s->pages.back().source_line,
                "the forms' pages need more than " + std::to_string(screen::kPageSlots) + " page slots");
        return;
      }
    }
  }

  // A field completed from a list receives whole entries.
  void check_list_fields() {
    for (const auto& s : screens) {
      for (const SourceField& f : s->fields) {
        if (!f.has_code) continue;
        for (const KeyList& list : lists) {
          if (list.name == f.code && f.width < list.width) {
            d.error(s->file, f.source_line, "field width " + std::to_string(f.width) + " is narrower than the entries (" +
                                                std::to_string(list.width) + ") of list " + list.name);
          }
        }
      }
    }
  }

  std::map<int, std::vector<int>> screen_pages() const {
    std::map<int, std::vector<int>> pages;
    for (const auto& [form, s] : forms) {
      for (const auto& page : s->pages) pages[form].push_back(page.number);
    }
    return pages;
  }

  void emit() {
    std::string vo94(kHeaderOffsets * 4, '\0');
    std::string data;
    for (int form = 1; form <= kForms; ++form) {
      const uint32_t offset = static_cast<uint32_t>(vo94.size() + data.size());
      for (int i = 0; i < 4; ++i) vo94[static_cast<size_t>((form - 1) * 4 + i)] = static_cast<char>((offset >> (8 * i)) & 0xFF);
      data += encode_screen(*forms.at(form));
    }
    out.files.emplace_back("VO94.S94", vo94 + data);
    for (const auto& [number, s] : menus) out.files.emplace_back(s->menu_file(), encode_screen(*s));
    out.files.emplace_back("NYFORMS.S94", encode_catalogue(catalogue));
    if (!lists.empty()) out.files.emplace_back("VO94.KEY", encode_key_lists(lists));
    for (const auto& driver : drivers) out.files.push_back(driver);
    std::vector<const ScreenSource*> all;
    for (const auto& s : screens) all.push_back(s.get());
    out.fields_header = fields_header(catalogue, all);
  }

  bool run() {
    const size_t errors_before = d.list.size();
    classify();
    if (!lists.empty()) check_key_lists(lists, lists_file, d);
    check_complete();
    if (d.list.size() != errors_before) return false;
    check_page_slots();
    check_list_fields();
    compile_letter_templates(letter_sources, out.files, d);
    if (d.list.size() != errors_before) return false;
    if (!compile_layouts(layouts, catalogue, forms, out.files, d)) return false;
    emit();
    // Help is built when its sources are there (the program says plainly
    // when a help file is missing).
    if (!help_sources.empty() && !compile_help(help_sources, screen_pages(), out.files, d)) return false;
    return true;
  }
};

bool write_file(const fs::path& path, const std::string& bytes, Diagnostics& d) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    d.error(path.string(), 0, "cannot be written");
    return false;
  }
  return true;
}

bool read_file(const fs::path& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

}  // namespace

bool read_sources(const fs::path& data_dir, std::vector<SourceFile>& out, Diagnostics& d) {
  std::error_code ec;
  if (!fs::is_directory(data_dir, ec)) {
    d.error(data_dir.string(), 0, "is not a directory");
    return false;
  }
  std::vector<fs::path> paths;
  for (auto it = fs::recursive_directory_iterator(data_dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) paths.push_back(it->path());
  }
  if (ec) {
    d.error(data_dir.string(), 0, "cannot be read: " + ec.message());
    return false;
  }
  std::sort(paths.begin(), paths.end());
  for (const fs::path& p : paths) {
    SourceFile f;
    f.path = fs::relative(p, data_dir, ec).generic_string();
    f.shown = p.string();
    if (!read_file(p, f.text)) {
      d.error(f.shown, 0, "cannot be read");
      continue;
    }
    out.push_back(std::move(f));
  }
  return d.ok();
}

bool compile_sources(const std::vector<SourceFile>& sources, BuildOutput& out, Diagnostics& d) {
  return Build{sources, out, d}.run();
}

bool write_outputs(const BuildOutput& out, const fs::path& program_dir, const fs::path& header, Diagnostics& d,
                   DeliveryReport& report) {
  std::error_code ec;
  if (!header.parent_path().empty()) fs::create_directories(header.parent_path(), ec);
  std::vector<DeliveredFile> files;
  for (const auto& [name, bytes] : out.files) files.push_back({name, bytes, false});
  bool ok = deliver(files, program_dir, report, d);
  std::string old_header;
  if (!read_file(header, old_header) || old_header != out.fields_header) ok = write_file(header, out.fields_header, d) && ok;
  return ok;
}

}  // namespace ny94::data

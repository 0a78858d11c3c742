// The delivered layouts compiled from the sources under data/ as the build
// compiles them: the parsed pages of every form, the files written of them
// (the layouts and the laser form images) and the catalogue they name.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ny94data/catalogue.h"
#include "ny94data/compiler.h"
#include "ny94data/layouts_build.h"
#include "ny94data/screen_source.h"

namespace ny94::test {

struct DeliveredLayouts {
  std::vector<data::SourceFile> sources;
  std::vector<data::CatalogueEntry> catalogue;
  std::vector<std::unique_ptr<data::ScreenSource>> screens;
  std::map<int, const data::ScreenSource*> by_form;
  std::vector<data::LayoutSource> layouts;
  std::vector<std::pair<std::string, std::string>> files;
  data::Diagnostics d;

  DeliveredLayouts() {
    data::read_sources(std::string(NY94_SOURCE_DIR) + "/data", sources, d);
    std::vector<const data::SourceFile*> layout_sources;
    for (const data::SourceFile& f : sources) {
      if (f.path.starts_with("catalogue/")) data::parse_catalogue(f.text, f.shown, catalogue, d);
      if (f.path.starts_with("layouts/")) layout_sources.push_back(&f);
      if (!f.path.starts_with("screens/")) continue;
      auto s = std::make_unique<data::ScreenSource>();
      data::compile_screen_source(f.text, f.shown, *s, d);
      by_form[s->number] = s.get();
      screens.push_back(std::move(s));
    }
    data::compile_layouts(layout_sources, catalogue, by_form, files, d, &layouts);
  }
  const data::LayoutSource* layout(int form) const {
    for (const data::LayoutSource& l : layouts) {
      if (l.form == form) return &l;
    }
    return nullptr;
  }
  const data::CatalogueEntry* entry(int form) const {
    for (const data::CatalogueEntry& e : catalogue) {
      if (e.form == form) return &e;
    }
    return nullptr;
  }
  // A written file by its program name ("IT2011.HP"); null when none is.
  const std::string* file(std::string_view name) const {
    for (const auto& [n, bytes] : files) {
      if (n == name) return &bytes;
    }
    return nullptr;
  }
};

}  // namespace ny94::test

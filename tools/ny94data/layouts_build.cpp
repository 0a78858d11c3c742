#include "layouts_build.h"

namespace ny94::data {

bool compile_layouts(const std::vector<const SourceFile*>& sources, const std::vector<CatalogueEntry>& catalogue,
                     const std::map<int, const ScreenSource*>& screens,
                     std::vector<std::pair<std::string, std::string>>& files, Diagnostics& d,
                     std::vector<LayoutSource>* compiled) {
  LayoutForms forms;
  for (const CatalogueEntry& e : catalogue) {
    auto s = screens.find(e.form);
    if (s != screens.end()) forms[e.form] = LayoutForm{e.name, s->second};
  }
  const size_t before = d.list.size();
  std::map<int, std::string> by_form;
  for (const SourceFile* f : sources) {
    LayoutSource layout;
    if (!compile_layout_source(f->text, f->shown, forms, layout, d)) continue;
    if (auto [it, fresh] = by_form.emplace(layout.form, f->shown); !fresh) {
      d.error(f->shown, layout.form_line, "form " + std::to_string(layout.form) + " already has its layout in " + it->second);
      continue;
    }
    for (auto& file : encode_layout(layout, forms)) files.push_back(std::move(file));
    if (compiled != nullptr) compiled->push_back(std::move(layout));
  }
  return d.list.size() == before;
}

}  // namespace ny94::data

// Everything form entry and the layers above it work on: the screen layer,
// the settings, the return in memory and the temp work file.  One per
// Program; the computations, return files, printing and the rest take it.
#pragma once
#include "forms/return_data.h"
#include "screen/screenfile.h"
#include "screen/ui.h"
#include "settings/options.h"

namespace ny94::forms {

struct Forms {
  Forms(screen::Screen& s, settings::Options& o) : screen(s), ui(s.ui), machine(s.ui.machine), options(o) {}
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  screen::Screen& screen;
  screen::Ui& ui;
  platform::Machine& machine;
  settings::Options& options;
  ReturnData ret;
  TempWorkFile temp;
};

}  // namespace ny94::forms

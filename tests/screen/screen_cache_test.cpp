// The screen cache on the delivered screens: a form whose screen came from
// the cache is still whole after the program forgot which form was loaded
// (as a new return does).
#include <gtest/gtest.h>

#include <memory>

#include "screen/screenfile.h"
#include "support/delivered_screens.h"

namespace ny94::screen {
namespace {

TEST(ScreenCacheDelivered, ForgettingTheLoadedFormKeepsTheCachedScreens) {
  auto delivered = std::make_unique<test::DeliveredScreens>();
  Screen* s = &delivered->s;
  lay_out_records(*s, true);
  ASSERT_EQ(delivered->catalogue, 1);
  ASSERT_EQ(load_screen(*s, 25), 1);
  const size_t fields = s->store.forms.fields.size();
  ASSERT_EQ(load_screen(*s, 22), 1);  // 25 goes into the cache
  ASSERT_EQ(load_screen(*s, 25), 1);  // and comes back from it
  s->store.loaded_form = 0;            // a new return forgets the loaded form
  ASSERT_EQ(load_screen(*s, 22), 1);
  const int reads = s->store.screen_reads;
  ASSERT_EQ(load_screen(*s, 25), 1);
  EXPECT_EQ(s->store.screen_reads, reads) << "from the cache";
  EXPECT_EQ(s->store.forms.fields.size(), fields);
}

}  // namespace
}  // namespace ny94::screen

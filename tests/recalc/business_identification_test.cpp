// The identification the NYC-202 and the NYC-202EZ fill in from the main
// return, and the business details they share through fSAVE.
#include <gtest/gtest.h>

#include <string>

#include "city_fixture.h"
#include "shell/consistency_stop.h"

namespace ny94::test {
namespace {

namespace U = fields::NYC202;
namespace Z = fields::NYC202EZ;
namespace M = fields::IT201;

class BusinessIdentification : public CityFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    put_text(M::lname, "DOE");
    put_text(M::yname, "JOHN");
    put_text(M::yphone, "518-555-0100");
    put_text(M::yssn, "123-45-6789");
    put_text(M::addr, "12 MAIN ST");
    put_text(M::city, "ALBANY");
    put_text(M::state, "NY");
    put_text(M::zip, "12207");
  }
  static std::string padded(std::string s, size_t width) {
    s.resize(width, ' ');
    return s;
  }
};

TEST_F(BusinessIdentification, ProprietorFromTheMainReturn) {
  const int copy = add(U::kForm);
  compute(copy);
  EXPECT_EQ(text_at(copy, U::ubtName), padded("DOE, JOHN", 30));
  EXPECT_EQ(text_at(copy, U::ubtPhone), "518-555-0100");
  EXPECT_EQ(text_at(copy, U::ubtSSN1), "123-45-6789");
  EXPECT_EQ(text_at(copy, U::ubtF3_1), padded("12 MAIN ST, ALBANY, NY", 42));
  EXPECT_EQ(text_at(copy, U::ubtF3_2), "12207     ");

  // What the preparer typed stays.
  set_text(copy, U::ubtName, "DOE AND SONS");
  set_text(copy, U::ubtF3_1, "1 RIVER RD");
  compute(copy);
  EXPECT_EQ(text_at(copy, U::ubtName), padded("DOE AND SONS", 30));
  EXPECT_EQ(text_at(copy, U::ubtF3_1), padded("1 RIVER RD", 42));
}

TEST_F(BusinessIdentification, PiecesGoInOnlyWhileTheyFit) {
  put_text(M::lname, "ABCDEFGHIJKLMNOPQRST");   // 20 + ", " + 10 is over 30
  put_text(M::yname, "CHRISTOPHE");
  put_text(M::addr, "1234 VERY LONG BOULEVARD OF THE WEST");  // 35: the city does not fit
  const int copy = add(Z::kForm);
  compute(copy);
  EXPECT_EQ(text_at(copy, Z::ubzName), padded("ABCDEFGHIJKLMNOPQRST", 30));
  EXPECT_EQ(text_at(copy, Z::ubzA), padded("1234 VERY LONG BOULEVARD OF THE WES", 42));
}

TEST_F(BusinessIdentification, BusinessDetailsPassBetweenTheTwoForms) {
  const int full = add(U::kForm);
  const int short_form = add(Z::kForm);
  set_text(full, U::ubt_cname, "DOE HARDWARE");
  set_text(full, U::ubtEID, "14-1234567");
  set_text(full, U::ubt_cprod, "5251");
  set_text(full, U::ubtF1, "RETAIL HARDWARE");
  compute(full);
  compute(short_form);
  EXPECT_EQ(text_at(short_form, Z::ubz_cname), padded("DOE HARDWARE", 30));
  EXPECT_EQ(text_at(short_form, Z::ubzEID), "14-1234567 ");
  EXPECT_EQ(text_at(short_form, Z::ubz_cprod), "5251");
  EXPECT_EQ(text_at(short_form, Z::ubz_cbus), padded("RETAIL HARDWARE", 39));
  EXPECT_EQ(text_at(short_form, Z::ubz_caddr), padded("", 30)) << "blank on both stays blank";

  // A name typed on the short form becomes the shared one; the full form
  // keeps its own.
  set_text(short_form, Z::ubz_cname, "DOE TOOLS");
  compute(short_form);
  compute(full);
  EXPECT_EQ(text_at(full, U::ubt_cname), padded("DOE HARDWARE", 30));
  const auto* shared = f.ret.posting.data() + (posting::fsave::cname.position - posting::kFirst);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(shared), 30), padded("DOE HARDWARE", 30));
  set_text(full, U::ubt_cname, "");
  compute(short_form);
  compute(full);
  EXPECT_EQ(text_at(full, U::ubt_cname), padded("DOE TOOLS", 30));
}

TEST_F(BusinessIdentification, TextWithoutItsTerminatorStopsTheProgram) {
  const int copy = add(U::kForm);
  // The ZIP code runs on into the byte after it.
  put_text(M::zip, "1220712207");
  m()[M::zip.offset + M::zip.width] = '9';
  EXPECT_EXIT(shell::stop_on_consistency_check([&] {
                compute(copy);
                return 0;
              }),
              ::testing::ExitedWithCode(3),
              "Assertion failed: sizeof \\(u.fNYC202.ubtF3_2\\) GT strlen \\(fNY201.zip\\), file NYrecalc, "
              "line [0-9]+\nabnormal program termination");
}

}  // namespace
}  // namespace ny94::test

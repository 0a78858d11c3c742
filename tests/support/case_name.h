// Names the cases of a parameterised test after their `name` member.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace ny94::test {

struct CaseName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& i) const {
    return i.param.name;
  }
};

}  // namespace ny94::test

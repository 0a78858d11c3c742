// Amounts in the tests, written as the forms show them.
#pragma once
#include <cstdint>

namespace ny94::test {

// Whole dollars as the cents a record holds.
constexpr int32_t dollars(int32_t d) { return d * 100; }

}  // namespace ny94::test

// Forming expected values the way the kernels must: double arithmetic
// between stores, and each stored value rounded to float through a
// volatile, which no optimiser may keep in a wider register.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace bits {

inline float stored(double value) {
  volatile float rounded = static_cast<float>(value);
  return rounded;
}

inline uint32_t pattern(float value) {
  uint32_t out;
  std::memcpy(&out, &value, sizeof out);
  return out;
}

inline uint64_t pattern(double value) {
  uint64_t out;
  std::memcpy(&out, &value, sizeof out);
  return out;
}

inline std::string hex(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// Equal bit patterns (so -0 differs from +0); the message shows both in hex.
#define EXPECT_SAME_BITS(got, want)                                                  \
  EXPECT_EQ(::bits::pattern(got), ::bits::pattern(want))                           \
      << #got << " = " << ::bits::hex(got) << ", want " << ::bits::hex(want)

// Equal bit patterns in x, y and z; the message names each coordinate that
// differs, in hex.
template <typename Point>
::testing::AssertionResult same_point_bits(const Point& got, const Point& want) {
  std::string differing;
  const float Point::*const coordinates[] = {&Point::x, &Point::y, &Point::z};
  const char names[] = {'x', 'y', 'z'};
  for (int c = 0; c < 3; ++c) {
    const float g = got.*coordinates[c], w = want.*coordinates[c];
    if (pattern(g) == pattern(w)) continue;
    differing += std::string(" ") + names[c] + " = " + hex(g) + ", want " + hex(w) + ";";
  }
  if (differing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "differing bits:" << differing;
}

}  // namespace bits

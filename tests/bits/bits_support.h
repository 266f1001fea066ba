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

}  // namespace bits

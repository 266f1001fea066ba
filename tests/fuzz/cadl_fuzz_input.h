// Shared by the CADL writer fuzz targets: turns fuzz bytes into a feedback
// buffer and its value count, runs a writer on it and checks the file.
//
// Input layout. Byte 0: bit 0 selects colour-index vertices (4 values)
// instead of RGBA (7); bits 1-2 choose the value count: 0 all values,
// 1 the overflow count -1, 2 all but byte 1 of them (may go below 0),
// 3 byte 1 as a signed count, at most all values. The remaining bytes are
// values, each led by a tag byte t and chosen by t % 5:
//   0  the token code 1792 + (t / 5) % 8 (GL's feedback tokens and the
//      bitmap and pixel codes among them);
//   1  the small integer t / 5 - 25 (polygon counts, pass-through -1);
//   2  the fraction (t / 5) / 50 (colours);
//   3  a window coordinate: the next two bytes, little endian, / 32;
//   4  the next four bytes as a raw float (NaN, infinities, huge values).
// The writer gets a heap copy of exactly the counted values, so a read past
// the count is a heap overflow for AddressSanitizer.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "export/cadl_export.h"

namespace fuzz {

using CadlWriter = void (*)(const float*, int, const char*, float, float, float, int);

struct FeedbackInput {
  std::vector<float> values;
  int value_count = 0;
  int color_values = CADL_RGBA_COLOR_VALUES;
};

inline FeedbackInput decode_feedback_input(const uint8_t* data, size_t size) {
  FeedbackInput input;
  if (size == 0) return input;
  const uint8_t flags = data[0];
  input.color_values = (flags & 1) ? CADL_INDEX_COLOR_VALUES : CADL_RGBA_COLOR_VALUES;
  const int count_mode = (flags >> 1) & 3;
  size_t at = 1;
  int count_byte = 0;
  if (count_mode >= 2 && at < size) count_byte = data[at++];

  while (at < size) {
    const uint8_t tag = data[at++];
    const int arg = tag / 5;
    switch (tag % 5) {
      case 0: input.values.push_back(static_cast<float>(1792 + arg % 8)); break;
      case 1: input.values.push_back(static_cast<float>(arg - 25)); break;
      case 2: input.values.push_back(static_cast<float>(arg) / 50.0f); break;
      case 3:
        if (size - at < 2) return input;
        input.values.push_back(static_cast<float>(data[at] | data[at + 1] << 8) / 32.0f);
        at += 2;
        break;
      default: {
        if (size - at < 4) return input;
        float raw;
        std::memcpy(&raw, data + at, sizeof raw);
        input.values.push_back(raw);
        at += 4;
      }
    }
  }
  const int all = static_cast<int>(input.values.size());
  switch (count_mode) {
    case 0: input.value_count = all; break;
    case 1: input.value_count = -1; break;
    case 2: input.value_count = all - count_byte; break;
    default: input.value_count = std::min(all, static_cast<int>(static_cast<int8_t>(count_byte)));
  }
  return input;
}

inline std::string fuzz_output_name() {
  // tmpfs when there is one: millions of small files are written.
  const std::filesystem::path dir = std::filesystem::is_directory("/dev/shm")
                                        ? std::filesystem::path("/dev/shm")
                                        : std::filesystem::temp_directory_path();
  return (dir / ("cadl_fuzz_" + std::to_string(getpid()) + ".cdl")).string();
}

inline bool starts_with(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

inline size_t occurrences(const std::string& text, const std::string& word) {
  size_t found = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++found;
  return found;
}

// Runs `writer` on the decoded buffer; aborts (a finding) unless the file
// is whole: the header, records whose arrays each have a POLYLINE line,
// the trailer at the end.
inline void run_cadl_writer(const uint8_t* data, size_t size, CadlWriter writer) {
  static const std::string file_name = fuzz_output_name();
  const FeedbackInput input = decode_feedback_input(data, size);
  const size_t counted = static_cast<size_t>(std::max(input.value_count, 0));
  const std::unique_ptr<float[]> buffer(new float[counted]);
  std::copy(input.values.begin(), input.values.begin() + counted, buffer.get());
  writer(buffer.get(), input.value_count, file_name.c_str(), 0.1f, 0.1f, 0.1f,
         input.color_values);

  std::ifstream in(file_name, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Removed at once: libFuzzer may end the process without running exit
  // handlers.
  std::remove(file_name.c_str());
  const std::string trailer = "AUTO -1\nREDRAW -1\n";
  const bool whole = starts_with(text, "SET VIEW,1\nSET VIEW,1\n") &&
                     text.size() >= trailer.size() &&
                     text.compare(text.size() - trailer.size(), trailer.size(), trailer) == 0 &&
                     occurrences(text, "ARRAY PLNDAT[") == occurrences(text, "POLYLINE ");
  if (!whole) std::abort();
}

}  // namespace fuzz

// fuzz-links: cadl_export
// write_cadl_file on arbitrary feedback buffers and value counts.
#include "tests/fuzz/cadl_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run_cadl_writer(data, size, write_cadl_file_colors);
  return 0;
}

// Writing a CADL file so that an export that fails half way never leaves a
// truncated file in place of a good one.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <locale>
#include <string>

#include "export/cadl_records.h"

namespace {

void report_failure(const char* file_name, int error) {
  std::fprintf(stderr, "CADL export: cannot write \"%s\": %s\n", file_name,
               error != 0 ? std::strerror(error) : "write error");
}

}  // namespace

void write_cadl_file_replacing(const char* file_name,
                               const std::function<void(std::ostream&)>& write_records) {
  // Beside the final file, so that the rename stays within one file system.
  const std::string temporary_name = std::string(file_name) + ".tmp";
  errno = 0;
  std::ofstream out(temporary_name, std::ios::out | std::ios::trunc);
  if (!out) {
    report_failure(file_name, errno);
    return;
  }
  // Numbers in the "C" form whatever the program's global locale.
  out.imbue(std::locale::classic());
  write_cadl_header(out);
  write_records(out);
  write_cadl_trailer(out);
  out.close();
  if (out.fail()) {
    const int error = errno;
    std::remove(temporary_name.c_str());
    report_failure(file_name, error);
    return;
  }
  if (std::rename(temporary_name.c_str(), file_name) != 0) {
    const int error = errno;
    std::remove(temporary_name.c_str());
    report_failure(file_name, error);
  }
}

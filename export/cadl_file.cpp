// Writing a CADL file: the whole text is formed first and then replaces the
// file as files/text_file.h describes, so an export that fails never leaves
// a truncated file in place of a good one where a new file can be made.
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

#include "export/cadl_records.h"
#include "files/text_file.h"

void write_cadl_file_replacing(const char* file_name,
                               const std::function<void(std::ostream&)>& write_records) {
  std::ostringstream out;
  // Numbers in the "C" form whatever the program's global locale.
  out.imbue(std::locale::classic());
  write_cadl_header(out);
  write_records(out);
  write_cadl_trailer(out);
  FileFailure failure;
  if (!replace_text_file(file_name, out.str(), &failure)) {
    std::fprintf(stderr, "CADL export: cannot write \"%s\": %s\n", file_name,
                 failure.cause.c_str());
  }
}

// The early editions' writer: the shared token walk, but a polyline keeps
// the colour of its first vertex, every pass-through token closes it, and
// after a pass-through -1.0 the next plain line token starts a new one.
#include "export/cadl_export.h"
#include "export/cadl_records.h"

const CadlWalkRules CADL_EARLY_RULES = {true, true, flush_cadl_polyline_early};

void write_cadl_records_early(std::ostream& out, const float* buffer, int value_count,
                              int color_values, float scale_x, float scale_y,
                              float scale_z) {
  walk_cadl_tokens(out, buffer, value_count, color_values, scale_x, scale_y, scale_z,
                   CADL_EARLY_RULES);
}

void write_cadl_file_early_colors(const float* buffer, int value_count, const char* file_name,
                                  float scale_x, float scale_y, float scale_z, int color_values) {
  write_cadl_file_replacing(file_name, [&](std::ostream& out) {
    write_cadl_records_early(out, buffer, value_count, color_values, scale_x, scale_y,
                             scale_z);
  });
}

void write_cadl_file_early(const float* buffer, int value_count, const char* file_name,
                           float scale_x, float scale_y, float scale_z) {
  write_cadl_file_early_colors(buffer, value_count, file_name, scale_x, scale_y, scale_z,
                               current_feedback_color_values());
}

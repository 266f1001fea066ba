// The token walk of the early editions' writer: a polyline keeps the colour
// of its first vertex, every pass-through token closes it, and after a
// pass-through -1.0 the next line token starts a new one.
#include <GL/gl.h>

#include "export/cadl_export.h"
#include "export/cadl_records.h"

void write_cadl_records_early(std::ostream& out, const float* buffer, int value_count,
                              int color_values, float scale_x, float scale_y,
                              float scale_z) {
  if (buffer == nullptr) return;
  const int vertex_values = feedback_vertex_values(color_values);
  std::list<Vector3> polyline;  // open while it holds points
  std::vector<Vector3> corners;
  RgbColor polyline_color{0.0f, 0.0f, 0.0f};  // of the polyline's first vertex
  int polyline_color_index = -1;
  bool restart = false;  // the next line token starts a new polyline
  auto flush = [&] {
    flush_cadl_polyline_early(out, polyline, polyline_color, polyline_color_index, scale_x,
                              scale_y, scale_z);
  };

  // A token whose data would run past the value count ends the walk.
  int cursor = 0;
  while (cursor < value_count) {
    const float token = buffer[cursor++];
    const int values_left = value_count - cursor;
    if (token == GL_PASS_THROUGH_TOKEN) {
      if (values_left < 1) break;
      const float value = buffer[cursor++];
      if (!polyline.empty()) flush();
      if (value == CADL_PASS_THROUGH_BREAK) restart = true;
    } else if (token == GL_POINT_TOKEN) {
      if (values_left < vertex_values) break;
      if (!polyline.empty()) flush();
      const FeedbackVertex point = read_feedback_vertex(buffer, cursor, color_values);
      write_cadl_point(out, point.position, point.color, point.color_index, scale_x, scale_y,
                       scale_z);
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      if (values_left < 2 * vertex_values) break;
      const FeedbackVertex first = read_feedback_vertex(buffer, cursor, color_values);
      const FeedbackVertex second = read_feedback_vertex(buffer, cursor, color_values);
      // A reset leaves the restart request for the strip's first plain line
      // token. A plain line token continues the open polyline only where it
      // starts at its last point (GL may send no reset token at all).
      const bool continues = token == GL_LINE_TOKEN && !restart && !polyline.empty() &&
                             same_position(first.position, polyline.back());
      if (token == GL_LINE_TOKEN) restart = false;
      if (!continues) {
        if (!polyline.empty()) flush();
        polyline.push_back(first.position);
        polyline_color = first.color;
        polyline_color_index = first.color_index;
      }
      polyline.push_back(second.position);
    } else if (token == GL_POLYGON_TOKEN) {
      FeedbackVertex first_corner;
      const PolygonRead read = read_feedback_polygon(buffer, cursor, value_count,
                                                     color_values, corners, first_corner);
      if (read == PolygonRead::TRUNCATED) break;
      if (read == PolygonRead::NOTHING) continue;
      if (!polyline.empty()) flush();
      write_cadl_polygon(out, static_cast<int>(corners.size()), corners.data(),
                         first_corner.color, first_corner.color_index, scale_x, scale_y,
                         scale_z);
    }
    // Any other value is no token code and is skipped alone.
  }
  if (!polyline.empty()) flush();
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
                               CADL_RGBA_COLOR_VALUES);
}

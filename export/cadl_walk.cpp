// The token walk of write_cadl_file: line segments are joined into
// polylines until a reset, point, polygon or pass-through -1.0 ends them.
#include <GL/gl.h>

#include "export/cadl_export.h"
#include "export/cadl_records.h"

void write_cadl_records(std::ostream& out, const float* buffer, int value_count,
                        int color_values, float scale_x, float scale_y, float scale_z) {
  if (buffer == nullptr) return;
  const int vertex_values = feedback_vertex_values(color_values);
  std::vector<Vector3> polyline;  // open while it holds points
  std::vector<Vector3> corners;
  RgbColor line_color{0.0f, 0.0f, 0.0f};  // of the last line vertex read
  int line_color_index = -1;
  auto flush = [&] {
    flush_cadl_polyline(out, polyline, line_color, line_color_index, scale_x, scale_y,
                        scale_z);
  };

  // A token whose data would run past the value count ends the walk.
  int cursor = 0;
  while (cursor < value_count) {
    const float token = buffer[cursor++];
    const int values_left = value_count - cursor;
    if (token == GL_PASS_THROUGH_TOKEN) {
      if (values_left < 1) break;
      const float value = buffer[cursor++];
      if (!polyline.empty() && value == CADL_PASS_THROUGH_BREAK) flush();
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
      // A plain line token continues the open polyline only where it starts
      // at the polyline's last point: GL may send no reset token at all
      // (Mesa sends none), and a strip re-entering the viewport starts
      // elsewhere. Otherwise the segment starts a polyline like a reset.
      const bool continues = token == GL_LINE_TOKEN && !polyline.empty() &&
                             same_position(first.position, polyline.back());
      if (!continues) {
        if (!polyline.empty()) flush();
        polyline.push_back(first.position);
      }
      polyline.push_back(second.position);
      line_color = second.color;
      line_color_index = second.color_index;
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

void write_cadl_file_colors(const float* buffer, int value_count, const char* file_name,
                            float scale_x, float scale_y, float scale_z, int color_values) {
  write_cadl_file_replacing(file_name, [&](std::ostream& out) {
    write_cadl_records(out, buffer, value_count, color_values, scale_x, scale_y, scale_z);
  });
}

void write_cadl_file(const float* buffer, int value_count, const char* file_name,
                     float scale_x, float scale_y, float scale_z) {
  write_cadl_file_colors(buffer, value_count, file_name, scale_x, scale_y, scale_z,
                         CADL_RGBA_COLOR_VALUES);
}

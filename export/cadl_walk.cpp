// The token walk both CADL writers share, and write_cadl_file: line
// segments are joined into polylines until a reset, point, polygon or
// pass-through token ends them.
#include <GL/gl.h>

#include "export/cadl_export.h"
#include "export/cadl_records.h"

const CadlWalkRules CADL_STANDARD_RULES = {false, false, flush_cadl_polyline};

void walk_cadl_tokens(std::ostream& out, const float* buffer, int value_count,
                      int color_values, float scale_x, float scale_y, float scale_z,
                      const CadlWalkRules& rules) {
  if (buffer == nullptr) return;
  const int vertex_values = feedback_vertex_values(color_values);
  std::vector<Vector3> polyline;  // open while it holds points
  std::vector<Vector3> corners;
  FeedbackVertex polyline_first;  // the open polyline's first vertex
  FeedbackVertex polyline_last;   // and the last one read into it
  bool restart = false;           // the next plain line token starts a new polyline
  auto flush = [&] {
    const FeedbackVertex& colored = rules.first_vertex_colors ? polyline_first : polyline_last;
    rules.flush(out, polyline, colored.color, colored.color_index, scale_x, scale_y, scale_z);
  };

  // A token whose data would run past the value count ends the walk.
  int cursor = 0;
  while (cursor < value_count) {
    const float token = buffer[cursor++];
    const int values_left = value_count - cursor;
    if (token == GL_PASS_THROUGH_TOKEN) {
      if (values_left < 1) break;
      const float value = buffer[cursor++];
      const bool breaks = value == CADL_PASS_THROUGH_BREAK;
      if (!polyline.empty() && (breaks || rules.every_pass_through_closes)) flush();
      if (breaks && rules.every_pass_through_closes) restart = true;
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
      // GL may send no reset token at all (Mesa sends none), so a plain
      // line token continues the open polyline only where it starts at the
      // polyline's last vertex, in position and colour: a strip re-entering
      // the viewport starts elsewhere, and a primitive of another colour
      // that touches the polyline's end is a primitive of its own.
      // Otherwise the segment starts a polyline like a reset.
      const bool continues = token == GL_LINE_TOKEN && !restart && !polyline.empty() &&
                             same_vertex(first, polyline_last);
      // A reset leaves the restart request for the strip's first plain
      // line token.
      if (token == GL_LINE_TOKEN) restart = false;
      if (!continues) {
        if (!polyline.empty()) flush();
        polyline.push_back(first.position);
        polyline_first = first;
      }
      polyline.push_back(second.position);
      polyline_last = second;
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

int current_feedback_color_values() {
  GLboolean rgba = GL_TRUE;
  glGetBooleanv(GL_RGBA_MODE, &rgba);
  return rgba ? CADL_RGBA_COLOR_VALUES : CADL_INDEX_COLOR_VALUES;
}

void write_cadl_records(std::ostream& out, const float* buffer, int value_count,
                        int color_values, float scale_x, float scale_y, float scale_z) {
  walk_cadl_tokens(out, buffer, value_count, color_values, scale_x, scale_y, scale_z,
                   CADL_STANDARD_RULES);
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
                         current_feedback_color_values());
}

// The pieces both CADL writers share: reading feedback vertices, choosing a
// record's colour index, the token walk, and writing the header, trailer and
// records.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

// The same layout as the editor's Vector3; the export links nothing of the
// editor, and no file includes this header together with the editor's.
struct Vector3 {
  float x, y, z;
};

struct RgbColor {
  float r, g, b;  // each in 0..1; a vertex's alpha is not kept
};

// One vertex as read from a feedback buffer, in unscaled window coordinates.
struct FeedbackVertex {
  Vector3 position{0.0f, 0.0f, 0.0f};  // window x, window y, depth
  RgbColor color{0.0f, 0.0f, 0.0f};    // left black in colour-index mode
  int color_index = -1;                // -1: RGBA buffer; else the buffer's index
  // The colour values exactly as the buffer holds them (r, g, b, a, or the
  // index and three zeros), alpha and fraction of the index included.
  float buffer_color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// The 16 colours a record's index is chosen from in RGBA mode.
constexpr int CADL_PALETTE_SIZE = 16;
extern const RgbColor cadl_palette[CADL_PALETTE_SIZE];

// A buffer's colour index that no int holds (never written by GL): its
// records get no colour suffix.
constexpr int CADL_NO_COLOR_INDEX = -2;

// The value of a pass-through token that ends the open polyline.
constexpr float CADL_PASS_THROUGH_BREAK = -1.0f;

// Whether a line token's first vertex is the open polyline's last point,
// in position and in every colour value, so that the segment continues it.
bool same_vertex(const FeedbackVertex& a, const FeedbackVertex& b);

// Values one vertex occupies: position plus 4 or 1 colour values.
int feedback_vertex_values(int color_values);

// The index of the palette entry nearest to `color`; ties keep the lower
// index; -1 (no suffix) when the distance is not a number.
int nearest_palette_index(const RgbColor& color);

// Reads one vertex at `cursor` and leaves the cursor on the value after it.
// The caller has checked that the vertex lies within the value count.
FeedbackVertex read_feedback_vertex(const float* buffer, int& cursor, int color_values);

// What the walk found at a polygon token (the cursor is just past the token).
// The count is truncated toward zero before anything else looks at it.
enum class PolygonRead {
  WRITE,      // `corners` holds the n corners and the first one again
  NOTHING,    // truncated count below 1, or not a number: only the count is consumed
  TRUNCATED,  // the corners would run past the value count: the walk ends
};
PolygonRead read_feedback_polygon(const float* buffer, int& cursor, int value_count,
                                  int color_values, std::vector<Vector3>& corners,
                                  FeedbackVertex& first_corner);

void write_cadl_header(std::ostream& out);
void write_cadl_trailer(std::ostream& out);

void write_cadl_point(std::ostream& out, const Vector3& position, const RgbColor& color,
                      int color_index, float scale_x, float scale_y, float scale_z);
void write_cadl_polygon(std::ostream& out, int point_count, const Vector3* points,
                        const RgbColor& color, int color_index,
                        float scale_x, float scale_y, float scale_z);
// Writes the collected polyline with "}" on a line of its own, then empties it.
void flush_cadl_polyline(std::ostream& out, std::vector<Vector3>& polyline,
                         const RgbColor& color, int color_index,
                         float scale_x, float scale_y, float scale_z);
// Writes the collected polyline with "}" after its last point, then empties it.
void flush_cadl_polyline_early(std::ostream& out, std::vector<Vector3>& polyline,
                               const RgbColor& color, int color_index,
                               float scale_x, float scale_y, float scale_z);

// Where the early editions' walk differs from the standard one; everything
// else is one walk.
struct CadlWalkRules {
  // A polyline takes the colour of its first vertex, not of its last point.
  bool first_vertex_colors;
  // Every pass-through token closes the open polyline, and after the value
  // -1.0 the next plain line token starts a new one even where it continues.
  bool every_pass_through_closes;
  void (*flush)(std::ostream& out, std::vector<Vector3>& polyline, const RgbColor& color,
                int color_index, float scale_x, float scale_y, float scale_z);
};
extern const CadlWalkRules CADL_STANDARD_RULES;
extern const CadlWalkRules CADL_EARLY_RULES;

// The records of one buffer, without header and trailer.
void walk_cadl_tokens(std::ostream& out, const float* buffer, int value_count,
                      int color_values, float scale_x, float scale_y, float scale_z,
                      const CadlWalkRules& rules);
void write_cadl_records(std::ostream& out, const float* buffer, int value_count,
                        int color_values, float scale_x, float scale_y, float scale_z);
void write_cadl_records_early(std::ostream& out, const float* buffer, int value_count,
                              int color_values, float scale_x, float scale_y,
                              float scale_z);

// Colour values per vertex of the current GL context's feedback: 4 in RGBA
// mode, 1 in colour-index mode.
int current_feedback_color_values();

// Forms header, records and trailer and puts them in place of the contents
// of `file_name` as files/text_file.h describes; a refusal or failure
// leaves `file_name` as it was and prints one line on standard error.
void write_cadl_file_replacing(const char* file_name,
                               const std::function<void(std::ostream&)>& write_records);

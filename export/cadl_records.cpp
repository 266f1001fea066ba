/*
 * Turns OpenGL feedback values into vertices and polygons and formats them as CADL text. The
 * reading functions share a cursor that they move past what they consume, so the next call starts
 * at the next unread value. The writing functions append to the stream they are given, and
 * polygons and both polyline forms go through one record writer. Colour follows one rule: the
 * given index, or the nearest palette entry when that index is -1.
 */
#include "export/cadl_records.h"

#include "export/cadl_export.h"

#include <cmath>
#include <cstddef>

// An entry's position is the number written to the file, so reordering entries changes the colour
// of records that pick by nearest entry.
const RgbColor cadl_palette[CADL_PALETTE_SIZE] = {
    {0.0f, 0.0f, 0.0f},    {0.0f, 1.0f, 0.0f},    {1.0f, 0.0f, 0.0f},
    {0.63f, 0.38f, 0.0f},  {1.0f, 1.0f, 0.0f},    {0.0f, 1.0f, 1.0f},
    {1.0f, 0.0f, 1.0f},    {0.38f, 0.38f, 0.38f}, {0.0f, 0.0f, 1.0f},
    {0.63f, 0.63f, 1.0f},  {0.63f, 1.0f, 0.63f},  {0.63f, 1.0f, 1.0f},
    {1.0f, 0.63f, 0.63f},  {1.0f, 0.63f, 1.0f},   {0.63f, 0.63f, 0.63f},
    {1.0f, 1.0f, 1.0f},
};

namespace {

// Position values of a vertex ahead of its colour.
constexpr int POSITION_VALUES = 3;
// Larger than the distance of any colour in 0..1 to black, so every such
// colour finds an entry.
constexpr float PALETTE_START_DISTANCE = 10.0f;
// Half the arm of a point's cross, in scaled drawing units.
constexpr double CROSS_HALF_LENGTH = 4.0;

// The buffer's colour index truncated toward zero; values no int holds
// (not a number, or beyond its range) would make the cast undefined.
int truncated_color_index(float value) {
  const double index = value;
  // The lower bound is one below the smallest int because truncation goes toward zero: 3.9 gives 3
  // and -0.5 gives 0.
  if (!(index > -2147483649.0 && index < 2147483648.0)) return CADL_NO_COLOR_INDEX;
  return static_cast<int>(index);
}

float scaled(float value, float scale) {
  return static_cast<float>(static_cast<double>(value) * scale);
}

float moved(float value, double offset) {
  return static_cast<float>(static_cast<double>(value) + offset);
}

void write_color_suffix(std::ostream& out, const RgbColor& color, int color_index) {
  // An index of -1 asks for the nearest palette entry, so (0.9, 0.1, 0) is written as 2. Any other
  // negative index leaves the colour off the line.
  const int index = color_index == -1 ? nearest_palette_index(color) : color_index;
  if (index >= 0) out << ',' << index;
}

void write_scaled_point(std::ostream& out, const Vector3& p, float scale_x, float scale_y,
                        float scale_z) {
  out << scaled(p.x, scale_x) << ',' << scaled(p.y, scale_y) << ',' << scaled(p.z, scale_z);
}

// One "ARRAY PLNDAT" record and its "POLYLINE" line. The polygon form and
// the early polyline close the array right after the last point; the
// polyline form closes it on a line of its own.
template <typename Iterator>
void write_array_record(std::ostream& out, Iterator first, Iterator last,
                        std::size_t point_count, bool brace_on_own_line,
                        const RgbColor& color, int color_index, float scale_x,
                        float scale_y, float scale_z) {
  // The size counts numbers, not points: 5 points give PLNDAT[15]. POLYLINE then refers to the
  // array by name, so the two must stay together and in this order.
  out << "ARRAY PLNDAT[" << 3 * point_count << "]={";
  for (Iterator point = first; point != last;) {
    write_scaled_point(out, *point, scale_x, scale_y, scale_z);
    if (++point != last) out << ",\n";
  }
  out << (brace_on_own_line ? "\n}\n" : "}\n");
  out << "POLYLINE " << point_count << ", PLNDAT, 0.01, 1, 1, 1";
  write_color_suffix(out, color, color_index);
  out << '\n';
}

}  // namespace

// Compares exactly and on the raw buffer values, so colour indices 1.2 and 1.4 differ though both
// truncate to 1. A value that is not a number makes the vertices differ.
bool same_vertex(const FeedbackVertex& a, const FeedbackVertex& b) {
  const Vector3& p = a.position;
  const Vector3& q = b.position;
  if (!(p.x == q.x && p.y == q.y && p.z == q.z)) return false;
  for (int i = 0; i < 4; ++i)
    if (!(a.buffer_color[i] == b.buffer_color[i])) return false;
  return true;
}

int feedback_vertex_values(int color_values) {
  return POSITION_VALUES + (color_values == CADL_INDEX_COLOR_VALUES ? 1 : 4);
}

// Compares squared distances; on a tie the earlier entry wins. (0.5, 0.5, 0.5) is 0.0432 from
// entry 7 and 0.0507 from entry 14, so it gives 7. A colour far outside 0..1, such as (4, 4, 4) at
// 27 from white, finds no entry and gives -1.
int nearest_palette_index(const RgbColor& color) {
  float best_distance = PALETTE_START_DISTANCE;
  int best_index = -1;
  for (int k = 0; k < CADL_PALETTE_SIZE; ++k) {
    const double dr = static_cast<double>(cadl_palette[k].r) - color.r;
    const double dg = static_cast<double>(cadl_palette[k].g) - color.g;
    const double db = static_cast<double>(cadl_palette[k].b) - color.b;
    const float distance = static_cast<float>(dr * dr + dg * dg + db * db);
    if (distance < best_distance) {
      best_distance = distance;
      best_index = k;
    }
  }
  return best_index;
}

// Moves the cursor by 7 values, or 4 for index colours. It checks no bounds, so the caller must
// know that a whole vertex is left.
FeedbackVertex read_feedback_vertex(const float* buffer, int& cursor, int color_values) {
  FeedbackVertex vertex;
  vertex.position = {buffer[cursor], buffer[cursor + 1], buffer[cursor + 2]};
  cursor += POSITION_VALUES;
  if (color_values == CADL_INDEX_COLOR_VALUES) {
    vertex.color_index = truncated_color_index(buffer[cursor]);
    vertex.buffer_color[0] = buffer[cursor];
    cursor += 1;
  } else {
    vertex.color = {buffer[cursor], buffer[cursor + 1], buffer[cursor + 2]};
    for (int i = 0; i < 4; ++i) vertex.buffer_color[i] = buffer[cursor + i];
    cursor += 4;  // r, g, b and the alpha, which no record keeps
  }
  return vertex;
}

// Expects the cursor on the vertex count. After NOTHING or a count too large for the buffer it
// stands just past that count, with corners and first_corner untouched.
PolygonRead read_feedback_polygon(const float* buffer, int& cursor, int value_count,
                                  int color_values, std::vector<Vector3>& corners,
                                  FeedbackVertex& first_corner) {
  if (value_count - cursor < 1) return PolygonRead::TRUNCATED;
  const double count = std::trunc(static_cast<double>(buffer[cursor++]));
  if (!(count >= 1.0)) return PolygonRead::NOTHING;
  // Compared before the cast: a count beyond the buffer may not fit an int.
  const int room = (value_count - cursor) / feedback_vertex_values(color_values);
  // With 20 values left and 7 per vertex there is room for 2, so a triangle is refused as
  // truncated.
  if (count > room) return PolygonRead::TRUNCATED;
  const int n = static_cast<int>(count);
  // One extra slot repeats the first corner to close the outline: a triangle fills 4.
  corners.assign(static_cast<std::size_t>(n) + 1, Vector3{0.0f, 0.0f, 0.0f});
  first_corner = read_feedback_vertex(buffer, cursor, color_values);
  corners[0] = first_corner.position;
  for (int i = 1; i < n; ++i) corners[i] = read_feedback_vertex(buffer, cursor, color_values).position;
  corners[n] = corners[0];
  return PolygonRead::WRITE;
}

void write_cadl_header(std::ostream& out) {
  out << "SET VIEW,1\n"
         "SET VIEW,1\n"
         "SET UNIT,1\n"
         "SET COLOR,1\n"
         "SET LEVEL,1\n"
         "SET LINETYPE,1\n"
         "SET LINEWIDTH,1\n"
         "SET PEN,1\n"
         "SET DEPTH,0.0000000000\n"
         "SET TEXTHT,3.5000000000\n"
         "SET TEXTASP,0.6000000000\n"
         "SET TEXTANG,0.0000000000\n"
         "SET TEXTFONT,1\n"
         "SET TEXTSLANT, -15\n"
         "SET TEXTFILL,0\n"
         "SET CONST,0\n"
         "SET CVIEW,1\n"
         "ARRAY LEVDAT[16] ={1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}\n"
         "SET LEVELMASK, LEVDAT\n"
         "SET ARRSTYLE,0\n"
         "SET COORD,1\n"
         "SET DIMHT,3.5\n"
         "SET GRID,0\n"
         "SET SNAP,0\n";
}

void write_cadl_trailer(std::ostream& out) { out << "AUTO -1\nREDRAW -1\n"; }

// Draws the point as three crossing lines. The half arm of 4 units is added after scaling, so the
// cross keeps its size: x = 10 at scale 2 runs from 16 to 24.
void write_cadl_point(std::ostream& out, const Vector3& position, const RgbColor& color,
                      int color_index, float scale_x, float scale_y, float scale_z) {
  const float x = scaled(position.x, scale_x);
  const float y = scaled(position.y, scale_y);
  const float z = scaled(position.z, scale_z);
  const float arm_ends[3][6] = {
      {moved(x, -CROSS_HALF_LENGTH), y, z, moved(x, CROSS_HALF_LENGTH), y, z},
      {x, moved(y, -CROSS_HALF_LENGTH), z, x, moved(y, CROSS_HALF_LENGTH), z},
      {x, y, moved(z, -CROSS_HALF_LENGTH), x, y, moved(z, CROSS_HALF_LENGTH)},
  };
  for (const auto& arm : arm_ends) {
    out << "line " << arm[0];
    for (int i = 1; i < 6; ++i) out << ',' << arm[i];
    write_color_suffix(out, color, color_index);
    out << '\n';
  }
}

// Writes the points as given and closes nothing itself; for a closed outline the first corner must
// already be repeated at the end, as read_feedback_polygon leaves it.
void write_cadl_polygon(std::ostream& out, int point_count, const Vector3* points,
                        const RgbColor& color, int color_index,
                        float scale_x, float scale_y, float scale_z) {
  write_array_record(out, points, points + point_count, static_cast<std::size_t>(point_count),
                     false, color, color_index, scale_x, scale_y, scale_z);
}

void flush_cadl_polyline(std::ostream& out, std::vector<Vector3>& polyline,
                         const RgbColor& color, int color_index,
                         float scale_x, float scale_y, float scale_z) {
  write_array_record(out, polyline.begin(), polyline.end(), polyline.size(), true, color,
                     color_index, scale_x, scale_y, scale_z);
  // Empties the caller's vector, so points added next start a new polyline.
  polyline.clear();
}

void flush_cadl_polyline_early(std::ostream& out, std::vector<Vector3>& polyline,
                               const RgbColor& color, int color_index,
                               float scale_x, float scale_y, float scale_z) {
  write_array_record(out, polyline.begin(), polyline.end(), polyline.size(), false, color,
                     color_index, scale_x, scale_y, scale_z);
  polyline.clear();
}

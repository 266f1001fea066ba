// The display frame every program shares: it carries out the requests of
// the input callbacks (add, pick, drop), moves a dragged point, draws the
// control polygon, the data points, the program's block, the axes and the
// selected point, and ends in a normal, selection or capture pass; a
// selection pass is followed by a normal drawing in the same frame.
#pragma once

#include <GL/gl.h>

#include "editor/editor_state.h"
#include "editor/view.h"

// Writes the captured image: feedback buffer, number of values (-1 after
// an overflow), file name, scale factors for x, y and z.
using CadlWriter = void (*)(const GLfloat* buffer, int value_count,
                            const char* file_name, float scale_x,
                            float scale_y, float scale_z);

struct RgbColor3 {
  float r, g, b;
};

// What one program's frame does differently. The defaults are the plainest
// program's (lagrange_interpolation); a null hook takes the default
// behaviour named beside it.
struct FrameDescription {
  void (*draw_block)() = nullptr;                 // the program's drawings
  void (*draw_axes)(float s) = ::draw_axes;       // or draw_axes_labelled
  CadlWriter cadl_writer = nullptr;               // null: the program never exports
  int no_manipulation_mode = MODE_NO_MANIPULATION;  // radio value written at the point limit
  RgbColor3 polygon_color = {0.8f, 0.8f, 0.8f};
  RgbColor3 rubber_band_color = {1, 0, 0};
  bool draws_data_points = true;                  // false: the block draws the points itself
  bool mark_needs_show_points = true;             // the selected mark only while "data points" is on

  bool (*add_allowed)() = nullptr;                // default: point_count < POINT_CAPACITY
  void (*after_point_added)(int index) = nullptr;  // default: nothing
  // Writes the dragged item at the cursor (drag with "animate", and drop).
  void (*place_dragged)(int index, const HomogeneousPoint& cursor) = nullptr;  // default: the point becomes the cursor
  bool (*pick_name_counts)(GLuint name) = nullptr;  // default: name < point_count
  void (*start_drag)(int picked) = nullptr;       // default: drag_origin = the point
  void (*show_picked)(int picked) = nullptr;      // default: show_picked_point
  void (*after_pick_delete)(int index) = nullptr;  // default: nothing
  // Where the selected mark goes; false draws none.
  bool (*selected_mark_position)(HomogeneousPoint* at) = nullptr;  // default: the selected point
};

// The radius the projection uses while the fit's radius is 0 (one point, or
// only equal points) or not finite, so the view stays usable; the fit
// itself keeps the value it computed.
constexpr float STAND_IN_PROJECTION_RADIUS = 1.0f;
// The depth of the view volume is 3·max(R, this) each way from the eye,
// so that a point set of any size lies inside it.
constexpr double SMALLEST_DEPTH_RADIUS = 0.5;
constexpr int SELECTION_BUFFER_SIZE = 1000;
constexpr int FEEDBACK_BUFFER_SIZE = 100000;
constexpr int CAPTURE_VIEWPORT_SIZE = 1000;
constexpr float CADL_SCALE = 0.1f;
constexpr int PICK_SQUARE_SIZE = 10;

// Runs one frame of the program described.
void run_display_frame(const FrameDescription& program);

// Unprojects (mouse_x, mouse_y) at window depth 0.5 through the current
// transforms into unprojected_point.
void unproject_mouse();

// The first name in the selection buffer that counts as a pick, or -1.
int evaluate_pick(const GLuint* buffer, int hits, bool (*name_counts)(GLuint));

// The default of show_picked: X, Y, Z and selected_weight of the picked
// point, or zeros after a miss (picked = -1).
void show_picked_point(int picked);
// Shows coord_x, coord_y, coord_z in "X:", "Y:", "Z:" and the label.
void show_coordinates();

// Removes point `index`, moving the following points down by one.
void remove_point(int index);

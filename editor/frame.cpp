/*
 * Runs one display frame as a fixed sequence: choose_pass sets the OpenGL render mode, begin_pass
 * clears the window and loads the matrices, the add, drag and drop steps carry out what is
 * pending, and draw_scene draws. A capture or selection pass then returns to GL_RENDER and its
 * buffer is evaluated. The steps communicate through shared editor state such as points,
 * selected_point, drag_index, reposition_state and pick_request. Their order matters, because the
 * cursor is unprojected through the matrices begin_pass loaded, and draw_scene pops the model-view
 * again.
 */
#include "editor/frame.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "editor/callbacks.h"
#include "editor/homogeneous.h"
#include "panel/glui.h"

namespace {

enum class Pass { normal, selection, capture };

// --- Defaults of the per-program hooks ----------------------------------

bool add_below_capacity() { return point_count < POINT_CAPACITY; }

bool is_real_point(int index) { return index >= 0 && index < point_count; }

// An index outside the store, such as selected_point at -1, writes nothing.
void place_point(int index, const HomogeneousPoint& cursor) {
  if (is_real_point(index)) points[index] = cursor;
}

// The comparison is unsigned, so the ~0u that choose_pass pushes is a huge value and not -1, and
// does not count as a point.
bool name_is_point(GLuint name) {
  return name < static_cast<GLuint>(point_count);
}

// Reads points[picked] unchecked. The default name test lets through only indices below
// point_count, so a program whose pick_name_counts accepts other names needs its own start_drag.
void drag_from_point(int picked) { drag_origin = points[picked]; }

bool mark_selected_point(HomogeneousPoint* at) {
  if (!is_real_point(selected_point)) return false;
  *at = points[selected_point];
  return true;
}

// --- Steps of the frame ---------------------------------------------------

struct PassBuffers {
  std::vector<GLfloat> feedback;
  std::vector<GLuint> selection;
  GLint saved_viewport[4] = {0, 0, 0, 0};
};

// An export wins over a pick: pick_request is left as it is, and a later frame serves it.
Pass choose_pass(PassBuffers* buffers) {
  if (export_request) {
    buffers->feedback.assign(FEEDBACK_BUFFER_SIZE, 0.0f);
    // OpenGL requires the buffer to be registered before the mode is entered, and keeps the raw
    // pointer until the mode is left.
    glFeedbackBuffer(FEEDBACK_BUFFER_SIZE, GL_3D_COLOR, buffers->feedback.data());
    glRenderMode(GL_FEEDBACK);
    glGetIntegerv(GL_VIEWPORT, buffers->saved_viewport);
    glViewport(0, 0, CAPTURE_VIEWPORT_SIZE, CAPTURE_VIEWPORT_SIZE);
    return Pass::capture;
  }
  if (pick_request == 1) {
    buffers->selection.assign(SELECTION_BUFFER_SIZE, 0u);
    glSelectBuffer(SELECTION_BUFFER_SIZE, buffers->selection.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    // glLoadName replaces the top of the name stack and is an error on an empty one, so one entry
    // must be there before any drawing names itself.
    glPushName(~0u);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The pick matrix has to be in place before glOrtho multiplies onto it. Mouse y counts from
    // the top and OpenGL's from the bottom: with a viewport 600 high starting at 0, mouse_y 100
    // becomes 500.
    gluPickMatrix(mouse_x, vp[1] + vp[3] - mouse_y, PICK_SQUARE_SIZE,
                  PICK_SQUARE_SIZE, vp);
    return Pass::selection;
  }
  return Pass::normal;
}

float projection_radius() {
  if (std::isfinite(view_radius) && view_radius > 0) return view_radius;
  return STAND_IN_PROJECTION_RADIUS;
}

// The eye stands one unit in front of the view centre, so a depth of 3R
// each way holds the sphere of radius R about the centre only while
// 3R >= 1 + R, from R = 1/2 on. 3·max(R, 1/2) holds it for every R and is
// the 3R volume from 1/2 on.
double half_depth(double r) { return 3 * std::max(r, SMALLEST_DEPTH_RADIUS); }

void set_projection(Pass pass) {
  // In a selection pass choose_pass has already loaded the pick matrix and left GL_PROJECTION
  // current; loading the identity here would lose the pick square.
  if (pass != Pass::selection) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
  }
  double r = projection_radius();
  double a = aspect;
  double d = half_depth(r);
  // With r = 2 and an aspect of 1.5 the volume is -3 to 3 across, -2 to 2 upwards and -6 to 6 in
  // depth.
  glOrtho(-a * r, a * r, -r, r, -d, d);
}

// The transform given last reaches a vertex first: the view centre moves to the origin, then come
// rotation, zoom and translation. The push is matched by the pop at the end of draw_scene, so each
// begin_pass needs one draw_scene.
void set_model_view() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 0, 1, 0, 0, 0, 0, 1, 0);
  glTranslatef(translation[0], translation[1], translation[2]);
  glScalef(zoom_factor, zoom_factor, zoom_factor);
  glPushMatrix();
  glMultMatrixf(rotation);
  glTranslatef(-view_center.x, -view_center.y, -view_center.z);
  glLoadName(PICK_NAME_NONE);
}

// Works only between begin_pass and the pop in draw_scene, while the scene's model-view is
// current. The point gets weight 1.
HomogeneousPoint unprojected_cursor() {
  unproject_mouse();
  return {static_cast<float>(unprojected_point[0]),
          static_cast<float>(unprojected_point[1]),
          static_cast<float>(unprojected_point[2]), 1.0f};
}

void add_requested_point(const FrameDescription& program) {
  if (!add_point_request) return;
  bool allowed = program.add_allowed ? program.add_allowed() : add_below_capacity();
  if (!allowed) {
    manipulation_radio->set_int_val(program.no_manipulation_mode);
    return;
  }
  HomogeneousPoint added = unprojected_cursor();
  glColor3f(1, 0, 0);
  glPointSize(5);
  glBegin(GL_POINTS);
  glVertex3dv(unprojected_point);
  glEnd();
  points[point_count] = added;
  add_point_request = 0;
  // The hook below gets the new point's index, which is point_count - 1 only after this step.
  ++point_count;
  invalidate_display_lists();
  if (program.after_point_added) program.after_point_added(point_count - 1);
}

void place(const FrameDescription& program, int index, const HomogeneousPoint& cursor) {
  if (program.place_dragged) {
    program.place_dragged(index, cursor);
  } else {
    place_point(index, cursor);
  }
}

// With animate on, the point itself follows the cursor and cached drawings go stale in each frame.
// Otherwise only a line from drag_origin is drawn, and the point stays put until drop_step.
void drag_step(const FrameDescription& program) {
  if (drag_index < 0) return;
  drag_point = unprojected_cursor();
  if (animate) {
    place(program, selected_point, drag_point);
    invalidate_display_lists();
    return;
  }
  const RgbColor3& c = program.rubber_band_color;
  glColor3f(c.r, c.g, c.b);
  glBegin(GL_LINES);
  homogeneous_vertex(drag_origin);
  homogeneous_vertex(drag_point);
  glEnd();
}

void drop_step(const FrameDescription& program) {
  if (reposition_state != REPOSITION_RELEASED) return;
  drag_point = unprojected_cursor();
  // The point must be written before selected_point is cleared, since that is the index it goes
  // to.
  place(program, selected_point, drag_point);
  selected_point = -1;
  reposition_state = REPOSITION_WAITING;
  drag_index = -1;
  invalidate_display_lists();
}

void draw_polygon(const FrameDescription& program) {
  if (!show_polygon) return;
  const RgbColor3& c = program.polygon_color;
  glColor3f(c.r, c.g, c.b);
  if (glIsList(LIST_POLYLINE)) {
    glCallList(LIST_POLYLINE);
    return;
  }
  // The list stores the vertices as they are now, so a change to points shows only after
  // invalidate_display_lists. The colour is set outside the list and is not recorded.
  glNewList(LIST_POLYLINE, GL_COMPILE_AND_EXECUTE);
  glBegin(GL_LINE_STRIP);
  for (int i = 0; i < point_count; ++i) homogeneous_vertex(points[i]);
  glEnd();
  glEndList();
}

void draw_data_points(const FrameDescription& program, Pass pass) {
  if (program.draws_data_points && show_points) {
    glColor3f(0.89f, 0.47f, 0.109f);
    glPointSize(5);
    for (int i = 0; i < point_count; ++i) {
      // A name may not change between glBegin and glEnd, which is why each point has its own pair.
      // The name is the point's index, and evaluate_pick returns it.
      if (pass == Pass::selection) glLoadName(i);
      glBegin(GL_POINTS);
      homogeneous_vertex(points[i]);
      glEnd();
    }
  }
  glLoadName(PICK_NAME_NONE);
}

void draw_selected_mark(const FrameDescription& program) {
  if (program.mark_needs_show_points && !show_points) return;
  HomogeneousPoint at;
  bool shown = program.selected_mark_position ? program.selected_mark_position(&at)
                                              : mark_selected_point(&at);
  if (!shown) return;
  glColor3f(0, 1, 0);
  glPointSize(9);
  glBegin(GL_POINTS);
  homogeneous_vertex(at);
  glEnd();
}

void finish_capture(const FrameDescription& program, PassBuffers* buffers) {
  // Leaving feedback mode yields the value count and completes the buffer, so it comes before the
  // writer.
  int value_count = glRenderMode(GL_RENDER);
  char file_name[20];
  std::snprintf(file_name, sizeof file_name, "%s.cdl", export_name);
  if (program.cadl_writer) {
    program.cadl_writer(buffers->feedback.data(), value_count, file_name,
                        CADL_SCALE, CADL_SCALE, CADL_SCALE);
  }
  export_request = 0;
  const GLint* vp = buffers->saved_viewport;
  glViewport(vp[0], vp[1], vp[2], vp[3]);
  // Feedback mode rasterizes nothing, so this frame leaves the window without a scene. With
  // export_request now 0, the next one can draw it.
  glutPostRedisplay();
}

int picked_name(const FrameDescription& program, const PassBuffers& buffers) {
  // After an overflow the hit count is negative, the loop in evaluate_pick does not run, and the
  // pick counts as a miss.
  int hits = glRenderMode(GL_RENDER);
  return evaluate_pick(buffers.selection.data(), hits,
                       program.pick_name_counts ? program.pick_name_counts : name_is_point);
}

void pop_pick_projection() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
}

// A miss leaves the pick pending.
void finish_reposition_pick(const FrameDescription& program, const PassBuffers& buffers) {
  int picked = picked_name(program, buffers);
  selected_point = picked;
  if (picked >= 0) {
    if (program.start_drag) {
      program.start_drag(picked);
    } else {
      drag_from_point(picked);
    }
    reposition_state = REPOSITION_DRAGGING;
    pick_request = 0;
    // From the next frame on, this index makes drag_step active.
    drag_index = picked;
  }
  pop_pick_projection();
}

void finish_pick(const FrameDescription& program, const PassBuffers& buffers) {
  int picked = picked_name(program, buffers);
  selected_point = picked;
  // The values are shown before any deletion, because remove_point moves the next point into this
  // index.
  if (program.show_picked) {
    program.show_picked(picked);
  } else {
    show_picked_point(picked);
  }
  // A program's own name test may accept names that are not point indices; those must not reach
  // remove_point.
  if (is_real_point(picked) && manipulation_mode == MODE_DELETE &&
      delete_choice == DELETE_SELECTED) {
    remove_point(picked);
    selected_point = -1;
    invalidate_display_lists();
    if (program.after_pick_delete) program.after_pick_delete(picked);
  }
  show_coordinates();
  pop_pick_projection();
  pick_request = 0;
}

void begin_pass(Pass pass) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  set_projection(pass);
  set_model_view();
}

// Polygon, data points, the program's block, axes and the selected mark,
// under the model-view of begin_pass, which it pops.
void draw_scene(const FrameDescription& program, Pass pass) {
  draw_polygon(program);
  draw_data_points(program, pass);
  if (program.draw_block) program.draw_block();
  // Drops any name the program's block left loaded, so that the axes and the mark are not picked
  // under it.
  glLoadName(PICK_NAME_NONE);
  if (show_axes) program.draw_axes(5);
  draw_selected_mark(program);
  glPopMatrix();
}

}  // namespace

void unproject_mouse() {
  GLint vp[4];
  GLdouble model_view[16], projection[16];
  glGetIntegerv(GL_VIEWPORT, vp);
  glGetDoublev(GL_MODELVIEW_MATRIX, model_view);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  // The projection's depth range is symmetric, so with the default depth range 0.5 is the plane
  // through the eye, parallel to the screen.
  gluUnProject(mouse_x, vp[1] + vp[3] - mouse_y, 0.5, model_view, projection, vp,
               &unprojected_point[0], &unprojected_point[1], &unprojected_point[2]);
}

// Each hit record is a name count, two depths and then the names: {1, near, far, 4} skips to
// position 3 and tests name 4. Depths are ignored, so the first counted name in drawing order
// wins.
int evaluate_pick(const GLuint* buffer, int hits, bool (*name_counts)(GLuint)) {
  size_t at = 0;
  for (int record = 0; record < hits; ++record) {
    if (at + 3 > SELECTION_BUFFER_SIZE) break;
    GLuint names = buffer[at];
    at += 3;
    for (GLuint k = 0; k < names && at < SELECTION_BUFFER_SIZE; ++k, ++at) {
      if (name_counts(buffer[at])) return static_cast<int>(buffer[at]);
    }
  }
  return -1;
}

// The index must be valid, as the count drops in any case. Removing 1 of 4 copies point 2 to 1 and
// 3 to 2, so indices kept elsewhere from 1 upwards no longer fit.
void remove_point(int index) {
  for (int i = index; i < point_count - 1; ++i) points[i] = points[i + 1];
  --point_count;
}

void run_display_frame(const FrameDescription& program) {
  // Must outlive the pass, because OpenGL writes into these vectors until glRenderMode is called
  // again.
  PassBuffers buffers;
  Pass pass = choose_pass(&buffers);
  begin_pass(pass);

  add_requested_point(program);
  drag_step(program);
  drop_step(program);

  draw_scene(program, pass);

  if (pass == Pass::capture) {
    finish_capture(program, &buffers);
  } else if (pass == Pass::selection && reposition_state == REPOSITION_WAITING) {
    finish_reposition_pick(program, buffers);
  } else if (pass == Pass::selection) {
    finish_pick(program, buffers);
  }
  if (pass == Pass::selection) {
    // A selection pass shows nothing, and a missed pick in reposition mode
    // keeps every frame one: the same frame draws the state the pick left,
    // so the window stays live. It only draws; the requests were carried
    // out above.
    begin_pass(Pass::normal);
    draw_scene(program, Pass::normal);
  }
  glutSwapBuffers();
}

void show_picked_point(int picked) {
  if (picked >= 0 && picked < point_count) {
    const HomogeneousPoint& p = points[picked];
    // The store holds weighted coordinates: xw = 6 with w = 2 shows as X = 3.
    coord_x = p.xw / p.w;
    coord_y = p.yw / p.w;
    coord_z = p.zw / p.w;
    selected_weight = p.w;
  } else {
    coord_x = coord_y = coord_z = 0.0f;
    selected_weight = 0.0f;
  }
}

void show_coordinates() {
  coord_x_spinner->set_float_val(coord_x);
  coord_y_spinner->set_float_val(coord_y);
  coord_z_spinner->set_float_val(coord_z);
  show_coord_label();
}

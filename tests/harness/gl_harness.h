// Helpers for tests that need a real OpenGL context: a GLUT window on the
// X server that ./test.sh starts, and the three ways of looking at what a
// drawing produced (pixels, a GL_SELECT pass, a GL_FEEDBACK pass).
#pragma once

#include <GL/gl.h>

#include <functional>
#include <vector>

namespace test {

// Initialises GLUT once per process (fails the test without a display) and
// creates a double-buffered RGB + depth window; returns its GLUT id.
int open_gl_window(int width = 400, int height = 300, const char* title = "test");

// Runs GLUT's event loop once, so that pending callbacks (display, reshape,
// input) of every window are delivered.
void run_event_loop_once();

// Runs GLUT's event loop until `done` returns true, waiting a millisecond
// between rounds so the X server can answer; gives up after `max_rounds`
// rounds. Returns whether `done` became true.
bool run_event_loop_until(const std::function<bool()>& done,
                          int max_rounds = 5000);

// The RGB of one pixel of the current window's back buffer (origin at the
// bottom left, as OpenGL counts).
struct Rgb {
  unsigned char r, g, b;
};
Rgb read_pixel(int x, int y);
std::vector<Rgb> read_pixels(int x, int y, int width, int height);

// Runs `draw` in GL_FEEDBACK mode with the given type and returns the
// buffer; `value_count` receives glRenderMode's result (-1 on overflow).
std::vector<GLfloat> feedback_pass(const std::function<void()>& draw,
                                   GLenum type = GL_3D,
                                   int capacity = 100000,
                                   int* value_count = nullptr);

// One vertex of a GL_3D feedback buffer.
struct FeedbackVertex3 {
  float x, y, z;
};
// The vertices of every GL_LINE_TOKEN / GL_LINE_RESET_TOKEN and
// GL_POINT_TOKEN in a GL_3D feedback buffer, in order; each line token
// contributes its two vertices.
std::vector<FeedbackVertex3> feedback_line_vertices(const std::vector<GLfloat>& buffer);
std::vector<FeedbackVertex3> feedback_point_vertices(const std::vector<GLfloat>& buffer);

// Runs `draw` in GL_SELECT mode and returns the names of the hit records,
// one vector per record in buffer order. `hit_count` receives glRenderMode's
// result (-1 on overflow).
std::vector<std::vector<GLuint>> select_pass(const std::function<void()>& draw,
                                             int capacity = 1000,
                                             int* hit_count = nullptr);

}  // namespace test

/*
 * Drives a GLUT window from a test and reads back what a draw callback produced, as pixels,
 * feedback values or selection records. A window has to be open first, because the GL calls act on
 * the current context, and opening one also initialises GLUT. Both passes keep one order: hand GL
 * a buffer, switch the render mode, draw, then return to GL_RENDER, whose result tells how much
 * was stored. The vertex readers work on the returned buffer alone.
 */
#include "tests/harness/gl_harness.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace test {
namespace {

// freeglut treats a second glutInit as a fatal error, so this is shared by all windows of the
// process.
bool glut_ready = false;

void ensure_glut() {
  if (glut_ready) return;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    ADD_FAILURE() << "no DISPLAY: run the GL tests through ./test.sh";
    std::exit(1);
  }
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  // freeglut's default is to end the process when a window is closed, which would cut off the
  // remaining tests.
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glut_ready = true;
}

// freeglut stops with an error when it redraws a window that has no display callback.
void display_nothing() {}

}  // namespace

int open_gl_window(int width, int height, const char* title) {
  ensure_glut();
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(width, height);
  int id = glutCreateWindow(title);
  glutDisplayFunc(display_nothing);
  glViewport(0, 0, width, height);
  return id;
}

void run_event_loop_once() { glutMainLoopEvent(); }

bool run_event_loop_until(const std::function<bool()>& done, int max_rounds) {
  for (int round = 0; round < max_rounds; ++round) {
    glutMainLoopEvent();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One more look, since the condition may have come true during the last sleep.
  return done();
}

Rgb read_pixel(int x, int y) { return read_pixels(x, y, 1, 1).front(); }

std::vector<Rgb> read_pixels(int x, int y, int width, int height) {
  std::vector<Rgb> out(static_cast<size_t>(width) * height);
  // `out` has no row padding: at width 5 a row is 15 bytes, which GL's default alignment of 4
  // would stretch to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, out.data());
  return out;
}

std::vector<GLfloat> feedback_pass(const std::function<void()>& draw, GLenum type,
                                   int capacity, int* value_count) {
  std::vector<GLfloat> buffer(capacity);
  glFeedbackBuffer(capacity, type, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  int n = glRenderMode(GL_RENDER);
  if (value_count) *value_count = n;
  // An overflow (-1) gives an empty vector, so callers that must tell it from an empty drawing
  // need `value_count`.
  buffer.resize(n < 0 ? 0 : n);
  return buffer;
}

namespace {

// Skips unwanted primitives by their exact length, so that `i` lands on the next token. A triangle
// is its token, the count 3 and 9 coordinates.
std::vector<FeedbackVertex3> feedback_vertices(const std::vector<GLfloat>& buffer,
                                               bool want_lines) {
  std::vector<FeedbackVertex3> out;
  size_t i = 0;
  auto vertex = [&](size_t at) {
    return FeedbackVertex3{buffer[at], buffer[at + 1], buffer[at + 2]};
  };
  while (i < buffer.size()) {
    auto token = static_cast<GLenum>(buffer[i++]);
    switch (token) {
      case GL_POINT_TOKEN:
        if (!want_lines) out.push_back(vertex(i));
        i += 3;
        break;
      case GL_LINE_TOKEN:
      case GL_LINE_RESET_TOKEN:
        if (want_lines) {
          out.push_back(vertex(i));
          out.push_back(vertex(i + 3));
        }
        i += 6;
        break;
      case GL_POLYGON_TOKEN: {
        auto count = static_cast<size_t>(buffer[i++]);
        i += 3 * count;
        break;
      }
      case GL_BITMAP_TOKEN:
      case GL_DRAW_PIXEL_TOKEN:
      case GL_COPY_PIXEL_TOKEN:
        i += 3;
        break;
      case GL_PASS_THROUGH_TOKEN:
        i += 1;
        break;
      default:
        ADD_FAILURE() << "unknown feedback token " << token;
        // The length of an unknown token is unknown too, so the next one cannot be found.
        return out;
    }
  }
  return out;
}

}  // namespace

std::vector<FeedbackVertex3> feedback_line_vertices(const std::vector<GLfloat>& buffer) {
  return feedback_vertices(buffer, true);
}

std::vector<FeedbackVertex3> feedback_point_vertices(const std::vector<GLfloat>& buffer) {
  return feedback_vertices(buffer, false);
}

std::vector<std::vector<GLuint>> select_pass(const std::function<void()>& draw,
                                             int capacity, int* hit_count) {
  std::vector<GLuint> buffer(capacity);
  glSelectBuffer(capacity, buffer.data());
  glRenderMode(GL_SELECT);
  // GL ignores this call outside GL_SELECT, so it has to follow the mode switch.
  glInitNames();
  draw();
  int hits = glRenderMode(GL_RENDER);
  if (hit_count) *hit_count = hits;
  std::vector<std::vector<GLuint>> records;
  size_t at = 0;
  for (int h = 0; h < hits; ++h) {
    // A record is the name count, two depths, then the names: {2, near, far, 7, 9} yields {7, 9}
    // and the next record starts 5 further on. After an overflow the loop does not run.
    GLuint count = buffer[at];
    records.emplace_back(buffer.begin() + at + 3, buffer.begin() + at + 3 + count);
    at += 3 + count;
  }
  return records;
}

}  // namespace test

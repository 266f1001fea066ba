// The harness itself: a real window, a feedback pass and a selection pass.
#include <GL/glu.h>
#include <gtest/gtest.h>

#include "tests/harness/gl_harness.h"

namespace {

void ortho_unit_square() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1, 0, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

TEST(Harness, FeedbackReportsLineVerticesInWindowCoordinates) {
  test::open_gl_window(200, 100);
  ortho_unit_square();
  auto buffer = test::feedback_pass([] {
    glBegin(GL_LINES);
    glVertex2f(0.25f, 0.5f);
    glVertex2f(0.75f, 0.5f);
    glEnd();
  });
  auto vertices = test::feedback_line_vertices(buffer);
  ASSERT_EQ(vertices.size(), 2u);
  EXPECT_FLOAT_EQ(vertices[0].x, 50.0f);
  EXPECT_FLOAT_EQ(vertices[0].y, 50.0f);
  EXPECT_FLOAT_EQ(vertices[1].x, 150.0f);
}

TEST(Harness, SelectionReportsNamedHitsInDrawingOrder) {
  test::open_gl_window(200, 100);
  ortho_unit_square();
  auto records = test::select_pass([] {
    glPushName(0);
    for (GLuint name : {7u, 3u}) {
      glLoadName(name);
      glBegin(GL_POINTS);
      glVertex2f(0.5f, 0.5f);
      glEnd();
    }
  });
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], std::vector<GLuint>{7u});
  EXPECT_EQ(records[1], std::vector<GLuint>{3u});
}

TEST(Harness, ReadsBackWhatWasCleared) {
  test::open_gl_window(64, 64);
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  auto pixel = test::read_pixel(10, 10);
  EXPECT_EQ(pixel.g, 255);
  EXPECT_EQ(pixel.r, 0);
}

}  // namespace

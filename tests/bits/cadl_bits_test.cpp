// The numbers both CADL writers print: each coordinate scaled and stored as
// a float, each cross end formed from that float and stored again, then
// written with the stream's default six digits. The window positions are
// chosen so that the printed digits change when a rounding is dropped.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/cadl_export.h"
#include "tests/bits/bits_support.h"
#include "tests/harness/gl_harness.h"

namespace {

using bits::stored;

constexpr float SCALE = 0.1f;  // as the programs pass

struct Position {
  float x, y, z;
};

// Every one of these prints other digits scaled in double than scaled and
// stored as a float (and so do its cross ends, for the point).
const Position CROSS = {0x1.43c83p+5f, 0x1.32da0cp+9f, 0x1.836af8p-1f};
const Position CORNERS[3] = {{0x1.37746ap+9f, 0x1.9056ap+4f, 0x1.1daee6p-2f},
                             {0x1.7d5096p+5f, 0x1.8d11b6p+5f, 0x1.4d6a48p-1f},
                             {0x1.9056ap+4f, 0x1.37746ap+9f, 0x1.c76ef8p-1f}};
const Position SEGMENT[2] = {{0x1.8d11b6p+5f, 0x1.43c83p+5f, 0x1.836af8p-1f},
                             {0x1.32da0cp+9f, 0x1.7d5096p+5f, 0x1.1daee6p-2f}};

template <typename T>
std::string text(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

float scaled(float value) { return stored(static_cast<double>(value) * SCALE); }

std::string scaled_triple(const Position& p) {
  return text(scaled(p.x)) + "," + text(scaled(p.y)) + "," + text(scaled(p.z));
}

// A red point, a green triangle and a blue segment, as GL_3D_COLOR feedback.
std::vector<float> buffer() {
  std::vector<float> b;
  auto vertex = [&b](const Position& p, float r, float g, float blue) {
    b.insert(b.end(), {p.x, p.y, p.z, r, g, blue, 1.0f});
  };
  b.push_back(GL_POINT_TOKEN);
  vertex(CROSS, 1, 0, 0);
  b.insert(b.end(), {static_cast<float>(GL_POLYGON_TOKEN), 3.0f});
  for (const Position& p : CORNERS) vertex(p, 0, 1, 0);
  b.push_back(GL_LINE_RESET_TOKEN);
  for (const Position& p : SEGMENT) vertex(p, 0, 0, 1);
  return b;
}

std::string cross_lines() {
  const float x = scaled(CROSS.x), y = scaled(CROSS.y), z = scaled(CROSS.z);
  auto end = [](float v, double offset) { return text(stored(static_cast<double>(v) + offset)); };
  const std::string X = text(x), Y = text(y), Z = text(z);
  return "line " + end(x, -4) + "," + Y + "," + Z + "," + end(x, 4) + "," + Y + "," + Z + ",2\n" +
         "line " + X + "," + end(y, -4) + "," + Z + "," + X + "," + end(y, 4) + "," + Z + ",2\n" +
         "line " + X + "," + Y + "," + end(z, -4) + "," + X + "," + Y + "," + end(z, 4) + ",2\n";
}

std::string polygon_record() {
  return "ARRAY PLNDAT[12]={" + scaled_triple(CORNERS[0]) + ",\n" + scaled_triple(CORNERS[1]) + ",\n" +
         scaled_triple(CORNERS[2]) + ",\n" + scaled_triple(CORNERS[0]) + "}\nPOLYLINE 4, PLNDAT, 0.01, 1, 1, 1,1\n";
}

// The brace on a line of its own in the current writer, after the last
// point in the early one.
std::string segment_record(bool early) {
  return "ARRAY PLNDAT[6]={" + scaled_triple(SEGMENT[0]) + ",\n" + scaled_triple(SEGMENT[1]) +
         (early ? "}\n" : "\n}\n") + "POLYLINE 2, PLNDAT, 0.01, 1, 1, 1,8\n";
}

// The writers may ask the current GL context for its colour mode.
std::string written(bool early) {
  test::open_gl_window(100, 100);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("cadl_bits_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string name = (dir / "kep.cdl").string();
  const std::vector<float> b = buffer();
  const int count = static_cast<int>(b.size());
  if (early) write_cadl_file_early(b.data(), count, name.c_str(), SCALE, SCALE, SCALE);
  else write_cadl_file(b.data(), count, name.c_str(), SCALE, SCALE, SCALE);
  std::ifstream in(name);
  std::stringstream all;
  all << in.rdbuf();
  std::filesystem::remove_all(dir);
  return all.str();
}

TEST(CadlBits, TheChosenPositionsPrintOtherDigitsUnrounded) {
  EXPECT_NE(text(scaled(CROSS.x)), text(static_cast<double>(CROSS.x) * SCALE));
  EXPECT_NE(text(stored(static_cast<double>(scaled(CROSS.x)) + 4)),
            text(stored(static_cast<double>(CROSS.x) * SCALE + 4)));
  for (const Position& p : CORNERS) EXPECT_NE(text(scaled(p.z)), text(static_cast<double>(p.z) * SCALE));
}

class CadlBitsWriters : public testing::TestWithParam<bool> {};

TEST_P(CadlBitsWriters, PrintTheStoredScaledFloats) {
  const bool early = GetParam();
  const std::string file = written(early);
  EXPECT_NE(file.find(cross_lines()), std::string::npos) << "want\n" << cross_lines() << "in\n" << file;
  EXPECT_NE(file.find(polygon_record()), std::string::npos) << "want\n" << polygon_record() << "in\n" << file;
  EXPECT_NE(file.find(segment_record(early)), std::string::npos)
      << "want\n" << segment_record(early) << "in\n" << file;
}

INSTANTIATE_TEST_SUITE_P(BothWriters, CadlBitsWriters, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "early" : "current";
                         });

}  // namespace

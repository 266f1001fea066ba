// The panels as a user meets them: panel_probe runs as a real process on an
// X server of its own, xdotool clicks and drags, ImageMagick takes the
// screenshot, and the test reads what the probe printed and what the
// screen shows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

using Layout = std::multimap<std::string, Rect>;

struct ProbeRun {
  ProbeRun() = default;
  ProbeRun(const ProbeRun&) = delete;
  ProbeRun& operator=(const ProbeRun&) = delete;
  ProbeRun(ProbeRun&& o) noexcept
      : dir(std::exchange(o.dir, {})),
        status(o.status),
        lines(std::move(o.lines)),
        layouts(std::move(o.layouts)),
        rects(std::move(o.rects)),
        fields(std::move(o.fields)),
        shot(std::move(o.shot)),
        second_shot(std::move(o.second_shot)) {}
  ~ProbeRun() {
    std::error_code ignored;
    if (!dir.empty()) fs::remove_all(dir, ignored);
  }
  fs::path dir;  // the run's log and screenshots, removed with the run
  int status = -1;
  std::vector<std::string> lines;  // the probe's log, rect lines excluded
  std::vector<Layout> layouts;     // every layout the probe reported
  Layout rects;                    // the first one, which the driver used
  // The text areas of the spinners' fields and their text, as first reported.
  std::multimap<std::string, std::pair<Rect, std::string>> fields;
  fs::path shot, second_shot;
};

// Runs drive_probe.sh under its own Xvfb with the given screen size.
ProbeRun run_probe(const std::string& args, const std::string& screen) {
  char dir_template[] = "/tmp/panel_probe_XXXXXX";
  ProbeRun run;
  if (mkdtemp(dir_template) == nullptr) return run;
  run.dir = dir_template;
  const fs::path& dir = run.dir;
  std::string command = std::string(WITH_XVFB) + " -s " + screen + " " +
                        DRIVE_PROBE + " " + PANEL_PROBE + " " + dir.string() +
                        " " + args;
  run.status = std::system(command.c_str());
  std::ifstream log(dir / "probe.log");
  Layout layout;
  for (std::string line; std::getline(log, line);) {
    std::istringstream in(line);
    std::string word, label;
    in >> word;
    if (word == "rect") {
      Rect r;
      in >> label >> r.x >> r.y >> r.w >> r.h;
      layout.emplace(label, r);
    } else if (word == "field") {
      Rect r;
      std::string text;
      in >> label >> r.x >> r.y >> r.w >> r.h >> text;
      if (run.layouts.empty()) run.fields.emplace(label, std::make_pair(r, text));
    } else if (word == "ready") {
      run.layouts.push_back(layout);
      layout.clear();
    } else {
      run.lines.push_back(line);
    }
  }
  if (!run.layouts.empty()) run.rects = run.layouts.front();
  run.shot = dir / "shot.png";
  run.second_shot = dir / "shot2.png";
  return run;
}

Rect rect_in(const Layout& layout, const std::string& label) {
  auto it = layout.find(label);
  return it == layout.end() ? Rect{} : it->second;
}

Rect rect_of(const ProbeRun& run, const std::string& label) {
  return rect_in(run.rects, label);
}

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const {
    return &rgb[(static_cast<size_t>(y) * width + x) * 3];
  }
};

// The screenshot as 8-bit RGB, through ImageMagick's PPM output.
Image read_png(const fs::path& png) {
  Image image;
  std::string command = "convert '" + png.string() + "' -depth 8 ppm:-";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return image;
  int maxval = 0;
  if (std::fscanf(pipe, "P6 %d %d %d", &image.width, &image.height, &maxval) == 3 &&
      maxval == 255) {
    std::fgetc(pipe);  // the one blank after the header
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    size_t got = std::fread(image.rgb.data(), 1, image.rgb.size(), pipe);
    image.rgb.resize(got);
  }
  pclose(pipe);
  return image;
}

// Pixels of a rectangle whose colour is within `tolerance` of `colour`.
int count_near(const Image& img, Rect r, int cr, int cg, int cb, int tolerance) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h && y < img.height; ++y) {
    for (int x = r.x; x < r.x + r.w && x < img.width; ++x) {
      const unsigned char* p = img.at(x, y);
      if (std::abs(p[0] - cr) <= tolerance && std::abs(p[1] - cg) <= tolerance &&
          std::abs(p[2] - cb) <= tolerance) {
        ++n;
      }
    }
  }
  return n;
}

int count_bright(const Image& img, Rect r) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h && y < img.height; ++y) {
    for (int x = r.x; x < r.x + r.w && x < img.width; ++x) {
      const unsigned char* p = img.at(x, y);
      if (p[0] > 180 && p[1] > 180 && p[2] > 180) ++n;
    }
  }
  return n;
}

bool has_line(const ProbeRun& run, const std::string& line) {
  for (const std::string& l : run.lines) {
    if (l == line) return true;
  }
  return false;
}

std::string joined(const ProbeRun& run) {
  std::string all;
  for (const std::string& l : run.lines) all += l + "\n";
  return all;
}

// ----------------------------------------------------------- real input

TEST(PanelProbe, RealClicksRunTheCallbacksAndWriteTheLiveVariables) {
  ProbeRun run = run_probe("clicks", "1024x768x24");
  ASSERT_EQ(run.status, 0) << joined(run);
  // The button's callback saw the first choice; the radio click chose
  // "third" (position 2) before its callback ran.
  std::vector<std::string> callbacks;
  for (const std::string& l : run.lines) {
    if (l.rfind("callback", 0) == 0) callbacks.push_back(l);
  }
  ASSERT_GE(callbacks.size(), 2u) << joined(run);
  EXPECT_EQ(callbacks[0], "callback 7 choice=0 value=1.25");
  EXPECT_EQ(callbacks[1], "callback 8 choice=2 value=1.25");
  // Typed into the spinner: "2.5" and Enter, then "abc" and Enter (refused:
  // no callback), then "4" and the pointer leaving the panel.
  ASSERT_EQ(callbacks.size(), 5u) << joined(run);
  EXPECT_EQ(callbacks[2], "callback 9 choice=2 value=2.5");
  EXPECT_EQ(callbacks[3], "callback 9 choice=2 value=4");
  // A click on the upper arrow steps by the speed (1 by default).
  EXPECT_EQ(callbacks[4], "callback 9 choice=2 value=5");
  // A key over the panel outside a text field reaches the program's
  // keyboard function, with the main window current.
  EXPECT_TRUE(has_line(run, "key k window=main")) << joined(run);
  // Translate X dragged 40 px rightwards, Translate Y 20 px upwards, at
  // 0.05 per pixel.
  EXPECT_TRUE(has_line(run, "translation 2.000000 1.000000")) << joined(run);
  EXPECT_EQ(run.lines.back(), "exit 0") << "Quit ends the probe with status 0";
}

TEST(PanelProbe, TheScreenshotShowsThePanelsAndTheChosenRadioButton) {
  ProbeRun run = run_probe("clicks", "1024x768x24");
  ASSERT_EQ(run.status, 0) << joined(run);
  Image img = read_png(run.shot);
  ASSERT_EQ(img.width, 1024);
  ASSERT_EQ(img.height, 768);
  ASSERT_EQ(img.rgb.size(), 1024u * 768u * 3u);

  // The probe's drawing area is cleared to (0.1, 0.3, 0.2): the left part
  // of the window shows it, so this is the window and not a black screen.
  Rect drawing{10, 10, 100, 100};
  EXPECT_EQ(count_near(img, drawing, 26, 77, 51, 2), 100 * 100);

  // The right panel: much of it differs from its own background, and the
  // labels are drawn in light text.
  Rect panel{400, 0, 240, 480};
  const unsigned char* bg = img.at(630, 470);
  int background = count_near(img, panel, bg[0], bg[1], bg[2], 8);
  EXPECT_LT(background, panel.w * panel.h * 97 / 100);
  EXPECT_GT(count_bright(img, rect_of(run, "Press_me")), 30) << "button label";
  EXPECT_GT(count_bright(img, rect_of(run, "CHOICE")), 30) << "rollout title";
  // The chosen radio button's mark (ImGui's check-mark blue) is on
  // "third" only.
  Rect first = rect_of(run, "first"), third = rect_of(run, "third");
  ASSERT_GT(third.w, 0);
  int mark_third = count_near(img, third, 66, 150, 250, 40);
  int mark_first = count_near(img, first, 66, 150, 250, 40);
  EXPECT_GT(mark_third, 15);
  EXPECT_EQ(mark_first, 0);
  // The bottom panel draws its three controls with their captions.
  for (const char* label : {"Rotate", "Translate_X", "Translate_Y"}) {
    EXPECT_GT(count_bright(img, rect_of(run, label)), 30) << label;
  }
}

// The callback lines between two clicks on "Mark".
std::vector<std::vector<std::string>> steps_between_marks(const ProbeRun& run) {
  std::vector<std::vector<std::string>> steps(1);
  for (const std::string& l : run.lines) {
    if (l.rfind("callback 20 ", 0) == 0) {
      steps.emplace_back();
    } else if (l.rfind("callback", 0) == 0) {
      steps.back().push_back(l);
    }
  }
  return steps;
}

// The drawing takes 150 ms a frame, so each batch of xdotool arrives
// between two frames of the panel.
TEST(PanelProbe, EveryClickOfABatchCountsBesideAHeavyDrawing) {
  ProbeRun run = run_probe("batch", "1024x768x24");
  ASSERT_EQ(run.status, 0) << joined(run);
  auto steps = steps_between_marks(run);
  ASSERT_EQ(steps.size(), 7u) << joined(run);
  using Lines = std::vector<std::string>;
  // Four clicks 5 ms apart: four changes, the box ends unticked.
  EXPECT_EQ(steps[0], (Lines{"callback 11 box=1 x=-6.5", "callback 11 box=0 x=-6.5",
                             "callback 11 box=1 x=-6.5", "callback 11 box=0 x=-6.5"}))
      << joined(run);
  EXPECT_EQ(steps[1], (Lines{"callback 11 box=1 x=-6.5", "callback 11 box=0 x=-6.5",
                             "callback 11 box=1 x=-6.5"}))
      << joined(run);
  // A release with the pointer moving off the control, or out of the
  // panel, within milliseconds: still a click each.
  EXPECT_EQ(steps[2], (Lines{"callback 11 box=0 x=-6.5"})) << joined(run);
  EXPECT_EQ(steps[3], (Lines{"callback 11 box=1 x=-6.5"})) << joined(run);
  // "9" then Escape: no callback; "7" then Enter: applied.
  EXPECT_EQ(steps[4], Lines{}) << joined(run);
  EXPECT_EQ(steps[5], (Lines{"callback 503 box=1 x=7"})) << joined(run);
  EXPECT_EQ(steps[6], Lines{}) << joined(run);
}

// ------------------------------------------------ the largest panel's layout

// A right panel built like the Ferguson spline program's: at both window
// sizes every control lies inside its subwindow and, with the nested
// rollouts closed, the whole panel fits the height without scrolling.
TEST(PanelProbe, TheFergusonPanelFitsItsWindowAtBothSizes) {
  struct Size {
    int width, height;
  };
  for (Size size : {Size{800, 600}, Size{1000, 800}}) {
    std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    SCOPED_TRACE(name);
    ProbeRun run = run_probe("ferguson " + std::to_string(size.width) + " " +
                                 std::to_string(size.height),
                             "1280x1024x24");
    ASSERT_EQ(run.status, 0) << joined(run);
    ASSERT_GT(run.rects.size(), 50u);
    Rect quit = rect_of(run, "Quit");
    ASSERT_GT(quit.h, 0) << "Quit is drawn";
    EXPECT_LE(quit.y + quit.h, size.height) << "the panel fits without scrolling";
    for (const auto& [label, r] : run.rects) {
      if (r.w == 0) continue;  // columns, and controls of closed rollouts
      EXPECT_GE(r.x, 0) << label;
      EXPECT_LE(r.x + r.w, size.width) << label << " is cut at the right";
      EXPECT_LE(r.y + r.h, size.height) << label << " is cut at the bottom";
    }
    // Labels of the boundary-condition columns do not run into each other.
    std::vector<Rect> knots;
    for (auto [it, end] = run.rects.equal_range("not_a_knot"); it != end; ++it) {
      knots.push_back(it->second);
    }
    ASSERT_EQ(knots.size(), 2u);
    EXPECT_LE(knots[0].x + knots[0].w, knots[1].x);
    // The controls of the closed rollouts are hidden.
    EXPECT_EQ(rect_of(run, "X:").w, 0);
    EXPECT_EQ(rect_of(run, "selected").w, 0);
    // Keep the picture for a person to look at.
    fs::copy_file(run.shot, fs::current_path() / ("ferguson_panel_" + name + ".png"),
                  fs::copy_options::overwrite_existing);
    Image img = read_png(run.shot);
    ASSERT_EQ(img.rgb.size(), 1280u * 1024u * 3u);
    EXPECT_GT(count_bright(img, rect_of(run, "spinner_speed:")), 40);
    EXPECT_GT(count_bright(img, rect_of(run, "BOUNDARY_CONDITIONS")), 40);
  }
}

// The coordinate fields hold the widest texts a float takes (and "W:" the
// widest within its limits): on the screenshot each text ends inside its
// field's text area, so no digit is cut by the field's edge.
TEST(PanelProbe, TheCoordinateFieldsShowTheirWidestValuesWhole) {
  struct Size {
    int width, height;
  };
  const std::map<std::string, std::string> widest = {{"X:", "-1.23456775e-05"},
                                                     {"Y:", "-0.000122070305"},
                                                     {"Z:", "-3.4028235e+38"},
                                                     {"W:", "1.23456875e-05"}};
  for (Size size : {Size{800, 600}, Size{1000, 800}}) {
    std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    SCOPED_TRACE(name);
    ProbeRun run = run_probe("widest " + std::to_string(size.width) + " " +
                                 std::to_string(size.height),
                             "1280x1024x24");
    ASSERT_EQ(run.status, 0) << joined(run);
    Image img = read_png(run.shot);
    ASSERT_EQ(img.rgb.size(), 1280u * 1024u * 3u);
    for (const auto& [label, text] : widest) {
      SCOPED_TRACE(label);
      ASSERT_EQ(run.fields.count(label), 1u);
      const auto& [area, drawn] = run.fields.find(label)->second;
      EXPECT_EQ(drawn, text);
      ASSERT_GT(area.w, 0);
      // Bright text pixels in the whole field (the area and its margins).
      constexpr int MARGIN = 6;
      int left = img.width, right = -1;
      for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x - MARGIN; x < area.x + area.w + MARGIN; ++x) {
          const unsigned char* p = img.at(x, y);
          if (p[0] > 180 && p[1] > 180 && p[2] > 180) {
            left = std::min(left, x);
            right = std::max(right, x);
          }
        }
      }
      ASSERT_GE(right, 0) << "no text drawn";
      EXPECT_GE(left, area.x);
      EXPECT_LT(right, area.x + area.w) << "the text runs to the field's edge";
      // Seven pixels a character in the panel's font: the whole text.
      EXPECT_GE(right - left + 1, 7 * static_cast<int>(text.size()) - 2);
    }
    fs::copy_file(run.shot, fs::current_path() / ("coordinate_fields_" + name + ".png"),
                  fs::copy_options::overwrite_existing);
  }
}

// With the nested rollouts open the panel is taller than the window: the
// mouse wheel scrolls it, so that "Quit" comes into reach.
TEST(PanelProbe, ATallPanelScrollsWithTheWheel) {
  ProbeRun run = run_probe("ferguson_open 800 600", "1024x768x24");
  ASSERT_EQ(run.status, 0) << joined(run);
  ASSERT_GE(run.layouts.size(), 2u);
  const Layout& first = run.layouts.front();
  const Layout& last = run.layouts.back();
  Rect quit_before = rect_in(first, "Quit"), quit_after = rect_in(last, "Quit");
  Rect x_before = rect_in(first, "X:"), x_after = rect_in(last, "X:");
  ASSERT_GT(x_before.w, 0) << "the open nested rollout shows its spinners";
  EXPECT_GT(quit_before.y + quit_before.h, 600) << "taller than the window";
  EXPECT_LE(quit_after.y + quit_after.h, 600) << "scrolled into reach";
  EXPECT_GT(quit_after.y, 0);
  // Everything moved up together: scrolled, not laid out anew.
  int shift = quit_before.y - quit_after.y;
  EXPECT_GT(shift, 0);
  EXPECT_EQ(x_before.y - x_after.y, shift);
  EXPECT_EQ(quit_after.x, quit_before.x);
  fs::copy_file(run.second_shot, fs::current_path() / "ferguson_panel_scrolled.png",
                fs::copy_options::overwrite_existing);
}

}  // namespace

// Usage: bench_frame_time PROGRAM             (run on an X server; ./bench.sh does)
//        bench_frame_time --drag-end PROGRAM
// For each case: the median and worst time of a replayed frame (display
// lists cached), a frame after an edit (curve recomputed) and a drag frame
// with "animate" on, taken in turn, against the 16.7 ms of one 60 Hz frame;
// once with the samplers on one thread and once on every core, side by
// side. Cases with a block breakdown add where an edit frame's time goes.
// --drag-end times real 1 s drags of 100 motion events, each in a process
// of its own.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/frame_time/frame_bench.h"
#include "curves/curves_state.h"
#include "curves/sampler.h"
#include "editor/callbacks.h"
#include "panel/glui.h"

namespace {

const BenchProgram* const known[] = {&lagrange_bench,         &ferguson_bench,
                                     &nurbs_bench,            &overhauser_bench,
                                     &overhauser_early_bench, &catmull_rom_bench,
                                     &hermite_arc_bench};

constexpr int FRAMES = 25;
constexpr double BUDGET_MS = 16.7;
// A list id outside the editor's 0 to 24, for the stripped drawings.
constexpr GLuint STRIPPED_LIST = 40;

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
  double median_ms, worst_ms;
};

Figures summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

// FRAMES runs of work, each finished on the GPU before the clock stops.
template <typename Step, typename Work>
Figures time_runs(Step before, Work work) {
  std::vector<double> ms;
  for (int i = 0; i < FRAMES; ++i) {
    before(i);
    auto start = Clock::now();
    work();
    glFinish();
    ms.push_back(ms_since(start));
  }
  return summarise(ms);
}

template <typename Step>
Figures time_frames(Step before_frame) {
  return time_runs(before_frame, [] { program_display(); });
}

int cores() { return every_core(); }

std::string load_average() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// Points on a helix inside the start cube, unequal steps along it.
void store_points(int n) {
  point_count = n;
  for (int i = 0; i < n; ++i) {
    double a = 0.4 * i + 0.02 * i * i;
    points[i] = {static_cast<float>(4 * std::cos(a)), static_cast<float>(4 * std::sin(a)),
                 static_cast<float>(-4 + 8.0 * i / std::max(1, n - 1)), 1.0f};
  }
  invalidate_display_lists();
}

// The case's drawing from its first points, nothing armed, lists recorded.
void set_up_case(const BenchCase& c) {
  specify_armed = pick_armed = reposition_state = add_point_request = 0;
  drag_index = selected_point = -1;
  animate = 0;
  subdiv = c.subdiv;
  if (c.prepare) c.prepare();
  store_points(c.points);
  program_display();
}

// A drag under way, as a hit in "reposition" leaves it: of the middle
// point unless the case starts its own.
void start_drag(const BenchCase& c, bool animated) {
  animate = animated;
  reposition_state = REPOSITION_DRAGGING;
  if (c.start_drag) {
    c.start_drag();
    return;
  }
  int k = point_count / 2;
  selected_point = drag_index = k;
  drag_origin = points[k];
}

void print_figures(const char* what, Figures f) {
  std::printf("  %s %7.2f %7.2f", what, f.median_ms, f.worst_ms);
}

// One frame of the program's display, finished on the GPU.
double time_frame() {
  auto start = Clock::now();
  program_display();
  glFinish();
  return ms_since(start);
}

// Replayed, edit and drag frames with the samplers on `threads` threads;
// returns the worst frame. The three come in turn, round after round, so
// that their ratios compare frames of the machine in the same state.
double run_setting(const BenchCase& c, int threads, bool first) {
  sampler_threads = threads;
  std::vector<double> replayed_ms, edit_ms, drag_ms;
  for (int i = 0; i < FRAMES; ++i) {
    set_up_case(c);
    replayed_ms.push_back(time_frame());
    invalidate_display_lists();
    edit_ms.push_back(time_frame());
    start_drag(c, true);
    mouse_x = 100 + 3 * i;
    mouse_y = 200 + (i % 7);
    drag_ms.push_back(time_frame());
  }
  const Figures replayed = summarise(replayed_ms);
  const Figures edit = summarise(edit_ms);
  const Figures drag = summarise(drag_ms);
  double worst = std::max({replayed.worst_ms, edit.worst_ms, drag.worst_ms});
  std::printf("%-26s %2d thread%s", first ? c.label : "", threads, threads == 1 ? " " : "s");
  print_figures("replayed", replayed);
  print_figures("edit", edit);
  print_figures("drag", drag);
  std::printf("  edit/replayed %4.2f  drag/replayed %4.2f  %s\n",
              edit.median_ms / replayed.median_ms, drag.median_ms / replayed.median_ms,
              worst <= BUDGET_MS ? "within budget" : "OVER BUDGET");
  return worst;
}

// The strips as the program's lists hold them: one line strip each, in
// the model-view the frame draws its block in.
void emit_strips(const std::vector<Strip>& strips) {
  glPushMatrix();
  glMultMatrixf(rotation);
  glTranslatef(-view_center.x, -view_center.y, -view_center.z);
  for (size_t s = 0; s < strips.size(); ++s) {
    glColor3f(0, s % 2 ? 0.8f : 1.0f, 0.5f);
    glBegin(GL_LINE_STRIP);
    for (const Vector3& v : strips[s]) glVertex3fv(&v.x);
    glEnd();
  }
  glPopMatrix();
}

void clear_window() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// One redraw of every panel, as each turn of the idle loop asks for.
void redraw_panels() {
  for (GLUI* g : {right_glui, bottom_glui}) {
    if (g) glutPostWindowRedisplay(g->get_glut_window_id());
  }
  glutMainLoopEvent();
  for (GLUI* g : {right_glui, bottom_glui}) {
    if (!g) continue;
    glutSetWindow(g->get_glut_window_id());
    glFinish();
  }
  glutSetWindow(main_window);
}

// Where an edit frame's time goes: the block's maths alone (one thread,
// every core), the same vertices compiled into a list of a stripped
// program (compile only; compile and draw, as the edit frame does),
// replaying that list (rasterisation), the rest of the frame with the
// block's drawings off, and the panels.
void run_breakdown(const BenchCase& c) {
  sampler_threads = 1;
  set_up_case(c);
  const int all = cores();
  Figures eval_one = time_runs([](int) {}, [&] { c.evaluate_block(1); });
  Figures eval_all = time_runs([](int) {}, [&] { c.evaluate_block(all); });
  const std::vector<Strip> strips = c.evaluate_block(1);
  size_t vertices = 0;
  for (const Strip& s : strips) vertices += s.size();

  program_display();  // the frame's projection and view, for the stripped drawing
  auto record = [&](GLenum mode) {
    return time_runs([](int) { glDeleteLists(STRIPPED_LIST, 1); },
                     [&] {
                       clear_window();
                       glNewList(STRIPPED_LIST, mode);
                       emit_strips(strips);
                       glEndList();
                     });
  };
  Figures compile = record(GL_COMPILE);
  Figures compile_draw = record(GL_COMPILE_AND_EXECUTE);
  Figures replay = time_runs([](int) {}, [] {
    clear_window();
    glCallList(STRIPPED_LIST);
  });
  glDeleteLists(STRIPPED_LIST, 1);

  const int saved[] = {show_curve, show_parabolas, show_tangents};
  show_curve = show_parabolas = show_tangents = 0;
  Figures rest = time_frames([](int) {});
  show_curve = saved[0], show_parabolas = saved[1], show_tangents = saved[2];
  Figures panels = time_runs([](int) {}, redraw_panels);

  std::printf("%-26s edit frame, %zu vertices:", "", vertices);
  print_figures("evaluate 1 thread", eval_one);
  std::printf("  %d threads", all);
  print_figures("", eval_all);
  std::printf("\n%-26s stripped lists:", "");
  print_figures("compile", compile);
  print_figures("compile+draw", compile_draw);
  print_figures("replay (raster)", replay);
  std::printf("\n%-26s rest of frame:", "");
  print_figures("", rest);
  print_figures("panels", panels);
  std::printf("  floor edit/replayed (no evaluation) %4.2f\n",
              (rest.median_ms + compile_draw.median_ms) / (rest.median_ms + replay.median_ms));
}

void run_case(const BenchCase& c, double* program_worst) {
  const int all = cores();
  double worst = run_setting(c, 1, true);
  if (all > 1) worst = std::max(worst, run_setting(c, all, false));
  if (c.evaluate_block) run_breakdown(c);
  *program_worst = std::max(*program_worst, worst);
}

const BenchProgram* find_program(const char* name) {
  for (const BenchProgram* p : known)
    if (std::strcmp(name, p->name) == 0) return p;
  return nullptr;
}

void start(const BenchProgram& chosen, char* argv0) {
  int glut_argc = 1;
  char* glut_argv[] = {argv0, nullptr};
  start_program(*chosen.program, &glut_argc, glut_argv);
  for (int i = 0; i < 5; ++i) glutMainLoopEvent();
  glutSetWindow(main_window);
}

int run_frames(const BenchProgram& chosen, char* argv0) {
  start(chosen, argv0);
  std::printf("\n%s (ms: median, worst of %d frames; budget %.1f ms; %d cores, load %s)\n",
              chosen.name, FRAMES, BUDGET_MS, cores(), load_average().c_str());
  double worst = 0;
  for (const BenchCase& c : chosen.cases) run_case(c, &worst);
  std::printf("worst frame of %s: %.2f ms (%s the %.1f ms budget; load %s)\n", chosen.name, worst,
              worst <= BUDGET_MS ? "within" : "over", BUDGET_MS, load_average().c_str());
  return 0;
}

// --- End of a drag -------------------------------------------------------------

constexpr int DRAG_MOVES = 100;
constexpr double DRAG_SECONDS = 1.0;
constexpr double DRAG_TIME_OUT_S = 120;
constexpr int DRAG_REPEATS = 25;

struct DragRun {
  Window window = 0;
  std::atomic<bool> sent{false};
  Clock::time_point last_sent;
  Clock::time_point started;
  int last_x = 0, last_y = 0;
  int frames = 0;
  void (*display)() = nullptr;
  int result_fd = -1;
};
DragRun drag_run;

int drag_x(int i) { return 150 + 2 * i; }
int drag_y(int i) { return 250 + (i % 5); }

// Motion events with the left button held, as the X server sends them
// during a drag, sent from a connection of their own at an even pace.
void send_drag() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) std::exit(3);
  const auto start = Clock::now();
  for (int i = 0; i < DRAG_MOVES; ++i) {
    std::this_thread::sleep_until(
        start + std::chrono::duration<double>(DRAG_SECONDS * i / (DRAG_MOVES - 1)));
    XEvent e{};
    e.xmotion.type = MotionNotify;
    e.xmotion.display = display;
    e.xmotion.window = drag_run.window;
    e.xmotion.root = DefaultRootWindow(display);
    e.xmotion.time = CurrentTime;
    e.xmotion.x = e.xmotion.x_root = drag_x(i);
    e.xmotion.y = e.xmotion.y_root = drag_y(i);
    e.xmotion.state = Button1Mask;
    e.xmotion.is_hint = NotifyNormal;
    e.xmotion.same_screen = True;
    XSendEvent(display, drag_run.window, False, 0, &e);
    XFlush(display);
  }
  drag_run.last_sent = Clock::now();
  drag_run.sent = true;
  XCloseDisplay(display);
}

void report_drag(double lag_ms) {
  if (write(drag_run.result_fd, &lag_ms, sizeof lag_ms) != sizeof lag_ms) std::_Exit(4);
  std::_Exit(0);
}

// The program's display, watched: the first frame finished after the last
// motion was sent that shows the last position ends the run.
void watched_display() {
  drag_run.display();
  glFinish();
  ++drag_run.frames;
  if (drag_run.sent && mouse_x == drag_run.last_x && mouse_y == drag_run.last_y) {
    report_drag(std::chrono::duration<double, std::milli>(Clock::now() - drag_run.last_sent).count());
  }
  if (ms_since(drag_run.started) > DRAG_TIME_OUT_S * 1000) report_drag(-1);
}

// One drag in the program's own main loop (idle redraws included); never
// returns.
void drag_once(const BenchProgram& chosen, const BenchCase& c, bool animated, int threads,
               char* argv0, int fd) {
  start(chosen, argv0);
  sampler_threads = threads;
  set_up_case(c);
  start_drag(c, animated);
  drag_run.result_fd = fd;
  drag_run.window = glXGetCurrentDrawable();
  drag_run.last_x = drag_x(DRAG_MOVES - 1);
  drag_run.last_y = drag_y(DRAG_MOVES - 1);
  drag_run.display = program_display;
  program_display = watched_display;
  glutDisplayFunc(watched_display);
  drag_run.started = Clock::now();
  std::thread sender(send_drag);
  sender.detach();
  glutMainLoop();
  report_drag(-1);
}

// Milliseconds from the last motion event to the frame showing it, or -1.
double time_one_drag(const BenchProgram& chosen, const BenchCase& c, bool animated, int threads,
                     char* argv0) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    alarm(static_cast<unsigned>(DRAG_TIME_OUT_S) + 30);
    drag_once(chosen, c, animated, threads, argv0, fds[1]);
  }
  close(fds[1]);
  double lag = -1;
  if (read(fds[0], &lag, sizeof lag) != sizeof lag) lag = -1;
  close(fds[0]);
  waitpid(child, nullptr, 0);
  return lag;
}

// DRAG_REPEATS drags of one setting: median and worst.
void run_drag_end(const BenchProgram& chosen, const BenchCase& c, bool animated, int threads,
                  char* argv0) {
  std::vector<double> lags;
  for (int r = 0; r < DRAG_REPEATS; ++r) {
    lags.push_back(time_one_drag(chosen, c, animated, threads, argv0));
  }
  const Figures f = summarise(lags);
  const bool timed_out = std::any_of(lags.begin(), lags.end(), [](double l) { return l < 0; });
  std::printf("%-26s %-10s %2d thread%s  drag end  median %8.1f  worst %8.1f%s\n", c.label,
              animated ? "animate" : "no animate", threads, threads == 1 ? " " : "s",
              f.median_ms, f.worst_ms, timed_out ? "  (a drag timed out)" : "");
}

int run_drag_ends(const BenchProgram& chosen, char* argv0) {
  std::printf("\n%s: end of a %d-move, %.0f s drag to the frame showing it (ms over %d drags; "
              "%d cores, load %s)\n",
              chosen.name, DRAG_MOVES, DRAG_SECONDS, DRAG_REPEATS, cores(), load_average().c_str());
  for (const BenchCase& c : chosen.cases) {
    if (c.drag_end == DRAG_END_NONE) continue;
    for (bool animated : {true, false}) {
      if (!animated && c.drag_end != DRAG_END_BOTH) continue;
      for (int threads : {1, cores()}) run_drag_end(chosen, c, animated, threads, argv0);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool drag_ends = argc > 1 && std::strcmp(argv[1], "--drag-end") == 0;
  const BenchProgram* chosen = argc > 1 + drag_ends ? find_program(argv[1 + drag_ends]) : nullptr;
  if (!chosen) {
    std::fprintf(stderr, "usage: %s [--drag-end] PROGRAM, one of:", argv[0]);
    for (const BenchProgram* p : known) std::fprintf(stderr, " %s", p->name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  return drag_ends ? run_drag_ends(*chosen, argv[0]) : run_frames(*chosen, argv[0]);
}

// Panel subwindows: creation of the controls, the GLUT subwindow with its
// own ImGui context, its input queue and frames, the layout of the
// subwindows in the main window, and the master's wrapped callbacks.
//
// Sections: master state | layout | input forwarders | input feeding |
// frame | GLUI members | master members
#include <GL/freeglut.h>
#include <imgui.h>
#include <backends/imgui_impl_glut.h>
#include <backends/imgui_impl_opengl2.h>

#include <algorithm>
#include <cctype>
#include <cfloat>

#include "panel/glui_internal.h"

GLUI_Master_Object GLUI_Master;

// ------------------------------------------------------------ master state

namespace {

// ImGui needs a positive time step between two frames.
constexpr float MIN_FRAME_SECONDS = 1e-3f;

std::vector<GLUI*> all_panels;  // written by create_glui_subwindow / ~GLUI

// The program's functions registered through the master; each is written
// only by its set_glut*Func.
void (*program_reshape)(int, int) = nullptr;
void (*program_keyboard)(unsigned char, int, int) = nullptr;
void (*program_special)(int, int, int) = nullptr;
void (*program_idle)() = nullptr;

int window_width(int window) {
  int saved = glutGetWindow();
  glutSetWindow(window);
  int w = glutGet(GLUT_WINDOW_WIDTH);
  if (saved > 0) glutSetWindow(saved);
  return w;
}

int window_height(int window) {
  int saved = glutGetWindow();
  glutSetWindow(window);
  int h = glutGet(GLUT_WINDOW_HEIGHT);
  if (saved > 0) glutSetWindow(saved);
  return h;
}

// ------------------------------------------------------------------ layout

// Right panels take full-height strips from the right edge in creation
// order; bottom panels take strips from the bottom of what is left of them.
struct Layout {
  int right_used = 0;
  int bottom_used = 0;
};

Layout place_panels(int parent, int width, int height, bool move_windows) {
  Layout used;
  for (GLUI* g : all_panels) {
    GLUI::Impl& p = *GLUI_Access::impl(g);
    if (p.parent_window != parent || p.position != GLUI_SUBWINDOW_RIGHT) continue;
    used.right_used += RIGHT_PANEL_WIDTH;
    p.x = std::max(0, width - used.right_used);
    p.y = 0;
    p.w = RIGHT_PANEL_WIDTH;
    p.h = std::max(1, height);
  }
  int left_width = std::max(1, width - used.right_used);
  for (GLUI* g : all_panels) {
    GLUI::Impl& p = *GLUI_Access::impl(g);
    if (p.parent_window != parent || p.position != GLUI_SUBWINDOW_BOTTOM) continue;
    used.bottom_used += BOTTOM_PANEL_HEIGHT;
    p.x = 0;
    p.y = std::max(0, height - used.bottom_used);
    p.w = left_width;
    p.h = BOTTOM_PANEL_HEIGHT;
  }
  if (move_windows) {
    int saved = glutGetWindow();
    for (GLUI* g : all_panels) {
      GLUI::Impl& p = *GLUI_Access::impl(g);
      if (p.parent_window != parent || p.window <= 0) continue;
      glutSetWindow(p.window);
      glutPositionWindow(p.x, p.y);
      glutReshapeWindow(p.w, p.h);
    }
    if (saved > 0) glutSetWindow(saved);
  }
  return used;
}

// Lays the subwindows out again, then calls the program's function with
// the main window current.
void master_reshape(int width, int height) {
  int window = glutGetWindow();
  place_panels(window, width, height, true);
  glutSetWindow(window);
  if (program_reshape) program_reshape(width, height);
}

// Spins the rotation controls, then runs the program's idle function. A
// panel redraws here only while a ball in it spins; its input and settling
// frames it posts itself. A text field's caret, shown after every key,
// stays still until the next one.
void master_idle() {
  for (GLUI* g : all_panels) {
    bool spinning = false;
    for (GLUI_Control* c : g->controls()) {
      auto* r = dynamic_cast<GLUI_Rotation*>(c);
      if (r == nullptr || !r->spinning()) continue;
      r->step_spin();
      spinning = true;
    }
    if (spinning) glutPostWindowRedisplay(g->get_glut_window_id());
  }
  if (program_idle) program_idle();
}

// ---------------------------------------------------------- input forwarders

// Keys typed over a panel while no text field has the keyboard go to the
// program's functions registered through the master, on the main window.
void forward_key_to_program(int main_window, unsigned char key, int x, int y) {
  if (program_keyboard == nullptr || main_window <= 0) return;
  int saved = glutGetWindow();
  glutSetWindow(main_window);
  program_keyboard(key, x, y);
  if (saved > 0 && glutGetWindow() != saved) glutSetWindow(saved);
}

void forward_special_to_program(int main_window, int key, int x, int y) {
  if (program_special == nullptr || main_window <= 0) return;
  int saved = glutGetWindow();
  glutSetWindow(main_window);
  program_special(key, x, y);
  if (saved > 0 && glutGetWindow() != saved) glutSetWindow(saved);
}

// The panel that owns a GLUT window id, or null.
GLUI* glui_for_window(int window) {
  for (GLUI* g : all_panels) {
    if (g->get_glut_window_id() == window) return g;
  }
  return nullptr;
}


GLUI::Impl* current_panel() {
  GLUI* g = glui_for_window(glutGetWindow());
  if (g == nullptr) return nullptr;
  GLUI::Impl* p = GLUI_Access::impl(g);
  ImGui::SetCurrentContext(p->imgui);
  return p;
}

void on_panel_mouse(int button, int state, int x, int y) {
  if (GLUI::Impl* p = current_panel()) {
    p->queue_input({PanelInput::BUTTON, button, state == GLUT_DOWN, x, y, 0});
  }
}

void on_panel_motion(int x, int y) {
  if (GLUI::Impl* p = current_panel()) {
    p->queue_input({PanelInput::MOTION, 0, false, x, y, 0});
  }
}

void on_panel_wheel(int, int direction, int x, int y) {
  if (GLUI::Impl* p = current_panel()) {
    p->queue_input({PanelInput::WHEEL, direction, false, x, y, 0});
  }
}

void on_panel_entry(int state) {
  GLUI::Impl* p = current_panel();
  if (p == nullptr) return;
  if (state == GLUT_LEFT) {
    p->queue_input({PanelInput::LEAVE, 0, false, 0, 0, 0});
  } else {
    p->request_frames();
  }
}

// Modifiers can only be read inside GLUT's input callbacks, so key events
// carry them into the queue.
void on_panel_key(unsigned char key, int x, int y) {
  if (GLUI::Impl* p = current_panel()) {
    p->queue_input({PanelInput::KEY, key, true, x, y, glutGetModifiers()});
  }
}

void on_panel_key_up(unsigned char key, int x, int y) {
  if (GLUI::Impl* p = current_panel()) {
    p->queue_input({PanelInput::KEY, key, false, x, y, glutGetModifiers()});
  }
}

void on_panel_special(int key, int x, int y) {
  if (GLUI::Impl* p = current_panel()) {
    p->queue_input({PanelInput::SPECIAL_KEY, key, true, x, y, glutGetModifiers()});
  }
}

void on_panel_special_up(int key, int x, int y) {
  if (GLUI::Impl* p = current_panel()) {
    p->queue_input({PanelInput::SPECIAL_KEY, key, false, x, y, glutGetModifiers()});
  }
}

// ------------------------------------------------------------ input feeding

// GLUT buttons to ImGui's: left 0, right 1, middle 2.
int imgui_button(int glut_button) {
  switch (glut_button) {
    case GLUT_LEFT_BUTTON: return 0;
    case GLUT_RIGHT_BUTTON: return 1;
    case GLUT_MIDDLE_BUTTON: return 2;
    default: return -1;
  }
}

// The GLUT back-end puts special keys after the 256 character slots.
constexpr int SPECIAL_KEY_BASE = 256;

// The ImGui KeysDown slots that the GLUT back-end sets for a key: letters
// in both cases, GLUT's ctrl+A..Z codes as their letter as well.
std::vector<int> key_slots(const PanelInput& e) {
  if (e.kind == PanelInput::SPECIAL_KEY) return {SPECIAL_KEY_BASE + e.code};
  int c = e.code;
  std::vector<int> slots{c};
  if (c >= 1 && c <= 26) {
    slots.push_back('a' + c - 1);
    slots.push_back('A' + c - 1);
  } else if (std::isalpha(c)) {
    slots.push_back(std::tolower(c));
    slots.push_back(std::toupper(c));
  }
  return slots;
}

void set_key_modifiers(ImGuiIO& io, int modifiers) {
  io.KeyCtrl = (modifiers & GLUT_ACTIVE_CTRL) != 0;
  io.KeyShift = (modifiers & GLUT_ACTIVE_SHIFT) != 0;
  io.KeyAlt = (modifiers & GLUT_ACTIVE_ALT) != 0;
}

// A key press for ImGui, as the GLUT back-end would give it.
void press_key(ImGuiIO& io, const PanelInput& e) {
  for (int slot : key_slots(e)) {
    if (slot < IM_ARRAYSIZE(io.KeysDown)) io.KeysDown[slot] = true;
  }
  if (e.kind == PanelInput::KEY && e.code >= 32) {
    io.AddInputCharacter(static_cast<unsigned int>(e.code));
  }
  set_key_modifiers(io, e.modifiers);
}

// False when ImGui holds none of the key's slots down (its press went to
// the program): then the release changes nothing.
bool release_key(ImGuiIO& io, const PanelInput& e) {
  bool was_down = false;
  for (int slot : key_slots(e)) {
    if (slot < IM_ARRAYSIZE(io.KeysDown) && io.KeysDown[slot]) {
      io.KeysDown[slot] = false;
      was_down = true;
    }
  }
  if (was_down) set_key_modifiers(io, e.modifiers);
  return was_down;
}

void forward_to_program(int main_window, const PanelInput& e) {
  if (e.kind == PanelInput::KEY) {
    forward_key_to_program(main_window, static_cast<unsigned char>(e.code), e.x, e.y);
  } else {
    forward_special_to_program(main_window, e.code, e.x, e.y);
  }
}

void on_panel_reshape(int width, int height) {
  GLUI::Impl* p = current_panel();
  if (p == nullptr) return;
  ImGui::GetIO().DisplaySize =
      ImVec2(static_cast<float>(width), static_cast<float>(height));
  p->request_frames();
}

void on_panel_display() {
  if (GLUI::Impl* p = current_panel()) p->draw_frame();
}

// Compact spacing, so that a thirty-row panel fits a 600-pixel window.
void set_compact_style() {
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = ImVec2(4, 4);
  style.FramePadding = ImVec2(4, 1);
  style.ItemSpacing = ImVec2(4, 2);
  style.ItemInnerSpacing = ImVec2(4, 2);
  style.IndentSpacing = 10;
  style.ScrollbarSize = 8;
  style.WindowRounding = 0;
  style.WindowBorderSize = 0;
}

}  // namespace

// -------------------------------------------------------------------- frame

void GLUI::Impl::request_frames() {
  frames_to_settle = SETTLE_FRAMES;
  glutPostWindowRedisplay(window);
}

void GLUI::Impl::queue_input(const PanelInput& event) {
  input.push_back(event);
  request_frames();
}

// Pointer moves are taken as they come; a press, a release, a key or the
// pointer leaving ends the frame's share, so that ImGui sees every change
// in a frame of its own. A release waits for the next frame when the
// pointer moved in this one: a drag sees its last move with the button
// still down, and a click is not taken for a release elsewhere.
void GLUI::Impl::feed_input() {
  ImGuiIO& io = ImGui::GetIO();
  bool moved = false;
  while (!input.empty()) {
    const PanelInput e = input.front();
    const ImVec2 at(static_cast<float>(e.x), static_cast<float>(e.y));
    switch (e.kind) {
      case PanelInput::MOTION:
        io.MousePos = at;
        moved = true;
        break;
      case PanelInput::WHEEL:
        io.MousePos = at;
        io.MouseWheel += e.code > 0 ? 1.0f : e.code < 0 ? -1.0f : 0.0f;
        moved = true;
        break;
      case PanelInput::LEAVE:
        input.pop_front();
        drop_focus = true;
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        return;
      case PanelInput::BUTTON: {
        int b = imgui_button(e.code);
        if (b < 0 || io.MouseDown[b] == e.down) break;  // nothing ImGui would see
        if (!e.down && (moved || io.MousePos.x != at.x || io.MousePos.y != at.y)) {
          if (!moved) io.MousePos = at;  // the release comes next frame, here
          return;
        }
        input.pop_front();
        io.MousePos = at;
        io.MouseDown[b] = e.down;
        return;
      }
      case PanelInput::KEY:
      case PanelInput::SPECIAL_KEY:
        if (e.down && !wants_text) {
          input.pop_front();
          forward_to_program(main_gfx_window, e);  // may end the process
          continue;
        }
        if (e.down) {
          input.pop_front();
          press_key(io, e);
          return;
        }
        if (release_key(io, e)) {
          input.pop_front();
          return;
        }
        break;
    }
    input.pop_front();
  }
}

// One ImGui frame in this panel's context: a window that fills the
// subwindow (scrolling when the controls are taller) with the controls.
void GLUI::Impl::run_frame() {
  ImGuiIO& io = ImGui::GetIO();
  int width = glutGet(GLUT_WINDOW_WIDTH), height = glutGet(GLUT_WINDOW_HEIGHT);
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  int now = glutGet(GLUT_ELAPSED_TIME);
  float dt = last_frame_ms < 0 ? 1.0f / 60.0f : (now - last_frame_ms) / 1000.0f;
  io.DeltaTime = std::max(dt, MIN_FRAME_SECONDS);
  last_frame_ms = now;

  ImGui_ImplOpenGL2_NewFrame();
  ImGui::NewFrame();
  if (drop_focus) {
    ImGui::SetWindowFocus(nullptr);  // ends a text edit, which applies it
    drop_focus = false;
  }
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("##panel", nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  text_field_active = false;
  draw_children(main_panel);
  ImGui::End();
  ImGui::Render();
  wants_text = text_field_active;
}

// Runs frames until the queued input is fed (each user change happens in
// its frame, callbacks included), then shows the last one.
void GLUI::Impl::draw_frame() {
  ImGui::SetCurrentContext(imgui);
  int run = 0;
  do {
    feed_input();
    run_frame();
  } while (!input.empty() && ++run < MAX_FRAMES_PER_DISPLAY);

  int width = glutGet(GLUT_WINDOW_WIDTH), height = glutGet(GLUT_WINDOW_HEIGHT);
  glViewport(0, 0, width, height);
  const ImVec4 bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  glClearColor(bg.x, bg.y, bg.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
  glutSwapBuffers();
  ++frames;

  if (!input.empty()) {
    glutPostRedisplay();
  } else if (frames_to_settle > 0) {
    --frames_to_settle;
    glutPostRedisplay();
  }
}

// ------------------------------------------------------------- GLUI members

GLUI::GLUI(int parent_window, int position) : impl_(new Impl) {
  impl_->parent_window = parent_window;
  impl_->position = position;
  impl_->main_panel = new GLUI_Panel(this, nullptr, "", GLUI_PANEL_NONE);
}

GLUI::~GLUI() {
  all_panels.erase(std::remove(all_panels.begin(), all_panels.end(), this),
                   all_panels.end());
  if (impl_->window > 0) {
    int saved = glutGetWindow();
    glutSetWindow(impl_->window);
    ImGui::SetCurrentContext(impl_->imgui);
    ImGui_ImplOpenGL2_Shutdown();
    ImGui_ImplGLUT_Shutdown();
    ImGui::DestroyContext(impl_->imgui);
    glutDestroyWindow(impl_->window);
    if (saved > 0 && saved != impl_->window) glutSetWindow(saved);
  }
  for (GLUI_Control* c : impl_->controls) delete c;
  delete impl_->main_panel;
  delete impl_;
}

template <typename T>
T* GLUI::adopt(GLUI_Panel* parent, T* control) {
  parent->children_.push_back(control);
  impl_->controls.push_back(control);
  return control;
}

GLUI_Rollout* GLUI::add_rollout(const char* name, int open, int type) {
  return add_rollout_to_panel(impl_->main_panel, name, open, type);
}

GLUI_Rollout* GLUI::add_rollout_to_panel(GLUI_Panel* panel, const char* name,
                                         int open, int type) {
  GLUI_Panel* parent = panel ? panel : impl_->main_panel;
  return adopt(parent, new GLUI_Rollout(this, parent, name ? name : "",
                                             open != 0, type));
}

GLUI_Panel* GLUI::add_panel(const char* name, int type) {
  return add_panel_to_panel(impl_->main_panel, name, type);
}

GLUI_Panel* GLUI::add_panel_to_panel(GLUI_Panel* panel, const char* name,
                                     int type) {
  GLUI_Panel* parent = panel ? panel : impl_->main_panel;
  return adopt(parent, new GLUI_Panel(this, parent, name ? name : "", type));
}

GLUI_Checkbox* GLUI::add_checkbox_to_panel(GLUI_Panel* panel, const char* name,
                                           int* live_var, int id,
                                           GLUI_CB callback) {
  GLUI_Panel* parent = panel ? panel : impl_->main_panel;
  return adopt(parent,
                    new GLUI_Checkbox(this, parent, name, live_var, id, callback));
}

GLUI_Spinner* GLUI::add_spinner_to_panel(GLUI_Panel* panel, const char* name,
                                         int data_type, void* live_var, int id,
                                         GLUI_CB callback) {
  GLUI_Panel* parent = panel ? panel : impl_->main_panel;
  return adopt(parent, new GLUI_Spinner(this, parent, name, data_type,
                                             live_var, id, callback));
}

GLUI_RadioGroup* GLUI::add_radiogroup_to_panel(GLUI_Panel* panel,
                                               int* live_var, int id,
                                               GLUI_CB callback) {
  GLUI_Panel* parent = panel ? panel : impl_->main_panel;
  return adopt(parent,
                    new GLUI_RadioGroup(this, parent, live_var, id, callback));
}

GLUI_RadioButton* GLUI::add_radiobutton_to_group(GLUI_RadioGroup* group,
                                                 const char* name) {
  if (group == nullptr) return nullptr;
  return adopt(group, new GLUI_RadioButton(this, group, name,
                                                group->button_count()));
}

GLUI_StaticText* GLUI::add_statictext_to_panel(GLUI_Panel* panel,
                                               const char* name) {
  GLUI_Panel* parent = panel ? panel : impl_->main_panel;
  return adopt(parent, new GLUI_StaticText(this, parent, name));
}

GLUI_Separator* GLUI::add_separator_to_panel(GLUI_Panel* panel) {
  GLUI_Panel* parent = panel ? panel : impl_->main_panel;
  return adopt(parent, new GLUI_Separator(this, parent));
}

GLUI_Column* GLUI::add_column_to_panel(GLUI_Panel* panel, int draw_bar) {
  GLUI_Panel* parent = panel ? panel : impl_->main_panel;
  return adopt(parent, new GLUI_Column(this, parent, draw_bar != 0));
}

GLUI_Column* GLUI::add_column(int draw_bar) {
  return add_column_to_panel(impl_->main_panel, draw_bar);
}

GLUI_Button* GLUI::add_button(const char* name, int id, GLUI_CB callback) {
  return add_button_to_panel(impl_->main_panel, name, id, callback);
}

GLUI_Button* GLUI::add_button_to_panel(GLUI_Panel* panel, const char* name, int id,
                                       GLUI_CB callback) {
  return adopt(panel, new GLUI_Button(this, panel, name, id, callback));
}

GLUI_Rotation* GLUI::add_rotation(const char* name, float* live_var, int id,
                                  GLUI_CB callback) {
  return adopt(impl_->main_panel, new GLUI_Rotation(this, impl_->main_panel,
                                                         name, live_var, id,
                                                         callback));
}

GLUI_Translation* GLUI::add_translation(const char* name, int trans_type,
                                        float* live_var, int id,
                                        GLUI_CB callback) {
  return adopt(impl_->main_panel,
                    new GLUI_Translation(this, impl_->main_panel, name,
                                         trans_type, live_var, id, callback));
}

void GLUI::set_main_gfx_window(int window_id) {
  impl_->main_gfx_window = window_id;
}

int GLUI::get_glut_window_id() const { return impl_->window; }
int GLUI::position() const { return impl_->position; }
GLUI_Panel* GLUI::main_panel() const { return impl_->main_panel; }
const std::vector<GLUI_Control*>& GLUI::controls() const {
  return impl_->controls;
}
int GLUI::frames_drawn() const { return impl_->frames; }

void GLUI::redraw_now() {
  int saved = glutGetWindow();
  glutSetWindow(impl_->window);
  impl_->draw_frame();
  if (saved > 0 && saved != impl_->window) glutSetWindow(saved);
}

void GLUI::simulate_mouse_button(int glut_button, int glut_state, int x, int y) {
  impl_->queue_input({PanelInput::BUTTON, glut_button, glut_state == GLUT_DOWN, x, y, 0});
}

void GLUI::simulate_mouse_motion(int x, int y) {
  impl_->queue_input({PanelInput::MOTION, 0, false, x, y, 0});
}

void GLUI::simulate_pointer_leave() {
  impl_->queue_input({PanelInput::LEAVE, 0, false, 0, 0, 0});
}

void GLUI::simulate_key(unsigned char key, bool down, int glut_modifiers) {
  impl_->queue_input({PanelInput::KEY, key, down, 0, 0, glut_modifiers});
}

void GLUI::simulate_special_key(int glut_key, bool down, int glut_modifiers) {
  impl_->queue_input({PanelInput::SPECIAL_KEY, glut_key, down, 0, 0, glut_modifiers});
}

int GLUI::queued_input() const { return static_cast<int>(impl_->input.size()); }

void GLUI::get_area(int* x, int* y, int* w, int* h) const {
  if (x) *x = impl_->x;
  if (y) *y = impl_->y;
  if (w) *w = impl_->w;
  if (h) *h = impl_->h;
}

// ----------------------------------------------------------- master members

GLUI* GLUI_Master_Object::create_glui_subwindow(int parent_window,
                                                int position) {
  int saved = glutGetWindow();
  GLUI* g = new GLUI(parent_window, position);
  all_panels.push_back(g);
  GLUI::Impl& p = *g->impl_;
  place_panels(parent_window, window_width(parent_window),
               window_height(parent_window), true);

  p.window = glutCreateSubWindow(parent_window, p.x, p.y, p.w, p.h);
  glutDisplayFunc(on_panel_display);
  glutReshapeFunc(on_panel_reshape);
  glutMouseFunc(on_panel_mouse);
  glutMotionFunc(on_panel_motion);
  glutPassiveMotionFunc(on_panel_motion);
  glutMouseWheelFunc(on_panel_wheel);
  glutEntryFunc(on_panel_entry);
  glutKeyboardFunc(on_panel_key);
  glutKeyboardUpFunc(on_panel_key_up);
  glutSpecialFunc(on_panel_special);
  glutSpecialUpFunc(on_panel_special_up);

  p.imgui = ImGui::CreateContext();
  ImGui::SetCurrentContext(p.imgui);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the programs write no files of their own
  io.LogFilename = nullptr;
  io.DisplaySize = ImVec2(static_cast<float>(p.w), static_cast<float>(p.h));
  set_compact_style();
  ImGui_ImplGLUT_Init();
  ImGui_ImplOpenGL2_Init();

  if (saved > 0) glutSetWindow(saved);
  return g;
}

void GLUI_Master_Object::set_glutReshapeFunc(void (*f)(int, int)) {
  program_reshape = f;
  glutReshapeFunc(master_reshape);
}

void GLUI_Master_Object::set_glutKeyboardFunc(void (*f)(unsigned char, int,
                                                        int)) {
  program_keyboard = f;
  glutKeyboardFunc(f);
}

void GLUI_Master_Object::set_glutSpecialFunc(void (*f)(int, int, int)) {
  program_special = f;
  glutSpecialFunc(f);
}

void GLUI_Master_Object::set_glutMouseFunc(void (*f)(int, int, int, int)) {
  glutMouseFunc(f);
}

void GLUI_Master_Object::set_glutIdleFunc(void (*f)()) {
  program_idle = f;
  glutIdleFunc(master_idle);
}

// The main window is the parent of the panels (the current window when
// there is none yet).
void GLUI_Master_Object::get_viewport_area(int* x, int* y, int* w,
                                           int* h) const {
  int parent = all_panels.empty() ? glutGetWindow()
                                  : all_panels.front()->impl_->parent_window;
  int width = window_width(parent), height = window_height(parent);
  Layout used = place_panels(parent, width, height, false);
  if (x) *x = 0;
  if (y) *y = used.bottom_used;
  // A window smaller than its panels leaves no drawing area: report 0.
  if (w) *w = std::max(0, width - used.right_used);
  if (h) *h = std::max(0, height - used.bottom_used);
}

void GLUI_Master_Object::auto_set_viewport() const {
  int x, y, w, h;
  get_viewport_area(&x, &y, &w, &h);
  glViewport(x, y, w, h);
}

const std::vector<GLUI*>& GLUI_Master_Object::subwindows() const {
  return all_panels;
}

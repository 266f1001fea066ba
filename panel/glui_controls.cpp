// Values of the controls: program changes, user changes (clamp, write the
// live variable, then the callback), limits, and the arcball arithmetic.
// Drawing is in glui_draw.cpp; nothing here calls ImGui.
//
// Sections: control base | panels and rollouts | checkbox and radio group |
// spinner | button | rotation | translation
#include <GL/freeglut.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "panel/glui_internal.h"

// ---------------------------------------------------------------- control base

GLUI_Control::GLUI_Control(GLUI* glui, GLUI_Panel* parent, std::string label,
                           int id, GLUI_CB callback)
    : glui_(glui),
      parent_(parent),
      label_(std::move(label)),
      id_(id),
      callback_(callback) {}

GLUI_Control::~GLUI_Control() = default;

int GLUI_Control::get_int_val() const { return 0; }
float GLUI_Control::get_float_val() const { return 0.0f; }
void GLUI_Control::set_int_val(int) {}
void GLUI_Control::set_float_val(float) {}
void GLUI_Control::set_text(const char* text) { label_ = text ? text : ""; }

void GLUI_Control::enable() { self_enabled_ = true; }
void GLUI_Control::disable() { self_enabled_ = false; }

bool GLUI_Control::enabled() const {
  for (const GLUI_Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->self_enabled_) return false;
  }
  return true;
}

void GLUI_Control::set_alignment(int alignment) { alignment_ = alignment; }

void GLUI_Control::get_drawn_rect(int* x, int* y, int* w, int* h) const {
  if (x) *x = drawn_x_;
  if (y) *y = drawn_y_;
  if (w) *w = drawn_w_;
  if (h) *h = drawn_h_;
}

// The program's callback may draw or delete display lists: run it with the
// main graphics window current, as GLUT would for the program's own
// callbacks, then give the current window back. The main window redraws
// after every user change: a live variable without a callback is drawn too.
void GLUI_Control::notify_user_change() {
  int main_window = glui_ ? glui_->impl_->main_gfx_window : 0;
  if (callback_ != nullptr && id_ != -1) {
    int saved = glutGetWindow();
    if (main_window > 0) glutSetWindow(main_window);
    callback_(id_);
    if (saved > 0 && glutGetWindow() != saved) glutSetWindow(saved);
  }
  if (main_window > 0) glutPostWindowRedisplay(main_window);
}

// ------------------------------------------------------- panels and rollouts

GLUI_Panel::GLUI_Panel(GLUI* glui, GLUI_Panel* parent, std::string label,
                       int type)
    : GLUI_Control(glui, parent, std::move(label), -1, nullptr),
      panel_type_(type) {}

GLUI_Rollout::GLUI_Rollout(GLUI* glui, GLUI_Panel* parent, std::string label,
                           bool open, int type)
    : GLUI_Panel(glui, parent, std::move(label), type), open_(open) {}

void GLUI_Rollout::open() { open_ = true; }
void GLUI_Rollout::close() { open_ = false; }

void GLUI_Rollout::simulate_user_toggle() {
  if (!enabled()) return;
  open_ = !open_;
}

GLUI_Column::GLUI_Column(GLUI* glui, GLUI_Panel* parent, bool draw_bar)
    : GLUI_Control(glui, parent, "", -1, nullptr), draw_bar_(draw_bar) {}

GLUI_Separator::GLUI_Separator(GLUI* glui, GLUI_Panel* parent)
    : GLUI_Control(glui, parent, "", -1, nullptr) {}

GLUI_StaticText::GLUI_StaticText(GLUI* glui, GLUI_Panel* parent,
                                 const char* text)
    : GLUI_Control(glui, parent, text ? text : "", -1, nullptr) {}

void GLUI_StaticText::set_text(const char* text) { label_ = text ? text : ""; }

// ------------------------------------------------ checkbox and radio group

GLUI_Checkbox::GLUI_Checkbox(GLUI* glui, GLUI_Panel* parent, const char* label,
                             int* live_var, int id, GLUI_CB callback)
    : GLUI_Control(glui, parent, label ? label : "", id, callback),
      live_var_(live_var) {}

int GLUI_Checkbox::get_int_val() const {
  return live_var_ ? *live_var_ : own_value_;
}

void GLUI_Checkbox::set_int_val(int value) {
  int stored = value != 0 ? 1 : 0;
  if (stored == get_int_val()) return;
  (live_var_ ? *live_var_ : own_value_) = stored;
}

void GLUI_Checkbox::simulate_user_int(int value) {
  if (!enabled()) return;
  (live_var_ ? *live_var_ : own_value_) = value != 0 ? 1 : 0;
  notify_user_change();
}

GLUI_RadioGroup::GLUI_RadioGroup(GLUI* glui, GLUI_Panel* parent,
                                 int* live_var, int id, GLUI_CB callback)
    : GLUI_Panel(glui, parent, "", GLUI_PANEL_NONE), live_var_(live_var) {
  id_ = id;
  callback_ = callback;
}

int GLUI_RadioGroup::get_int_val() const {
  return live_var_ ? *live_var_ : own_value_;
}

void GLUI_RadioGroup::set_int_val(int value) {
  if (value == get_int_val()) return;
  (live_var_ ? *live_var_ : own_value_) = value;
}

int GLUI_RadioGroup::button_count() const {
  return static_cast<int>(children_.size());
}

// A user can only pick one of the buttons, so the position is kept inside
// the group.
void GLUI_RadioGroup::simulate_user_int(int value) {
  if (!enabled() || button_count() == 0) return;
  int position = std::clamp(value, 0, button_count() - 1);
  if (!children_[position]->enabled()) return;
  (live_var_ ? *live_var_ : own_value_) = position;
  notify_user_change();
}

GLUI_RadioButton::GLUI_RadioButton(GLUI* glui, GLUI_RadioGroup* group,
                                   const char* label, int position)
    : GLUI_Control(glui, group, label ? label : "", -1, nullptr),
      position_(position) {}

GLUI_RadioGroup* GLUI_RadioButton::group() const {
  return static_cast<GLUI_RadioGroup*>(parent_);
}

// ------------------------------------------------------------------ spinner

GLUI_Spinner::GLUI_Spinner(GLUI* glui, GLUI_Panel* parent, const char* label,
                           int data_type, void* live_var, int id,
                           GLUI_CB callback)
    : GLUI_Control(glui, parent, label ? label : "", id, callback),
      data_type_(data_type),
      live_var_(live_var) {}

double GLUI_Spinner::current_value() const {
  if (data_type_ == GLUI_SPINNER_INT) {
    return live_var_ ? *static_cast<int*>(live_var_) : own_int_;
  }
  return live_var_ ? *static_cast<float*>(live_var_) : own_float_;
}

double GLUI_Spinner::clamped(double value) const {
  if (limit_type_ != GLUI_LIMIT_CLAMP) return value;
  return std::min(std::max(value, static_cast<double>(float_low_)),
                  static_cast<double>(float_high_));
}

// Writes the live variable: int spinners round half away from zero and
// saturate at the int range, float spinners store single precision.
void GLUI_Spinner::store(double value) {
  if (data_type_ == GLUI_SPINNER_INT) {
    double bounded = std::min(std::max(std::round(value), double{INT_MIN}),
                              double{INT_MAX});
    int stored = static_cast<int>(bounded);
    (live_var_ ? *static_cast<int*>(live_var_) : own_int_) = stored;
  } else {
    float stored = static_cast<float>(value);
    (live_var_ ? *static_cast<float*>(live_var_) : own_float_) = stored;
  }
}

int GLUI_Spinner::get_int_val() const {
  double v = current_value();
  return data_type_ == GLUI_SPINNER_INT ? static_cast<int>(v)
                                        : static_cast<int>(std::lround(v));
}

float GLUI_Spinner::get_float_val() const {
  return static_cast<float>(current_value());
}

void GLUI_Spinner::set_int_val(int value) {
  if (static_cast<double>(value) == current_value()) return;
  store(clamped(value));
}

void GLUI_Spinner::set_float_val(float value) {
  if (!std::isfinite(value)) return;
  store(clamped(value));
}

// A value outside the new range moves to the lower limit and is then
// clamped to the upper one; inverted limits therefore leave the upper one.
void GLUI_Spinner::set_limits(double low, double high, int limit_type) {
  float_low_ = static_cast<float>(low);
  float_high_ = static_cast<float>(high);
  limit_type_ = limit_type;
  if (limit_type_ != GLUI_LIMIT_CLAMP) return;
  double lo = float_low_, hi = float_high_;
  double value = current_value();
  if (value < lo || value > hi) value = lo;
  value = std::min(value, hi);
  store(value);
}

void GLUI_Spinner::set_int_limits(int low, int high, int limit_type) {
  set_limits(low, high, limit_type);
}

void GLUI_Spinner::set_float_limits(float low, float high, int limit_type) {
  set_limits(low, high, limit_type);
}

void GLUI_Spinner::set_speed(float speed) { speed_ = speed; }

void GLUI_Spinner::get_drawn_text_area(int* x, int* y, int* w, int* h) const {
  if (x) *x = text_area_x_;
  if (y) *y = text_area_y_;
  if (w) *w = text_area_w_;
  if (h) *h = text_area_h_;
}

void GLUI_Spinner::apply_user_value(double value) {
  if (!enabled() || !std::isfinite(value)) return;
  double limited = clamped(value);
  if (data_type_ == GLUI_SPINNER_FLOAT &&
      !std::isfinite(static_cast<float>(limited))) {
    return;  // finite as a double, but beyond what the float can hold
  }
  store(limited);
  notify_user_change();
}

// The whole text must be a finite number (surrounding blanks allowed).
bool GLUI_Spinner::simulate_user_text(const char* text) {
  if (!enabled() || text == nullptr) return false;
  char* end = nullptr;
  double value = std::strtod(text, &end);
  if (end == text) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0' || !std::isfinite(value)) return false;
  if (data_type_ == GLUI_SPINNER_FLOAT &&
      !std::isfinite(static_cast<float>(clamped(value)))) {
    return false;
  }
  apply_user_value(value);
  return true;
}

void GLUI_Spinner::simulate_user_int(int value) { apply_user_value(value); }
void GLUI_Spinner::simulate_user_float(float value) { apply_user_value(value); }

// A drag moves the value by speed per pixel from where the drag started;
// int spinners round the step, so that up and down move alike.
void GLUI_Spinner::drag_from(double start, float pixels) {
  if (!enabled()) return;
  double step = static_cast<double>(pixels) * speed_;
  if (data_type_ == GLUI_SPINNER_INT) step = std::round(step);
  double target = clamped(start + step);
  if (data_type_ == GLUI_SPINNER_FLOAT) target = static_cast<float>(target);
  if (target == current_value()) return;
  apply_user_value(start + step);
}

void GLUI_Spinner::simulate_user_drag(float pixels) {
  drag_from(current_value(), pixels);
}

// ------------------------------------------------------------------- button

GLUI_Button::GLUI_Button(GLUI* glui, GLUI_Panel* parent, const char* label,
                         int id, GLUI_CB callback)
    : GLUI_Control(glui, parent, label ? label : "", id, callback) {}

// A button's id may be 0 ("Quit" gives exit its status 0), so only a
// missing callback or ID_NONE keeps it silent.
void GLUI_Button::simulate_click() {
  if (!enabled()) return;
  notify_user_change();
}

// ----------------------------------------------------------------- rotation

namespace {

// Pixels of the square the arcball is dragged in.
constexpr int BALL_SIZE = 84;
// A spin whose step falls below this angle (radians) stops.
constexpr double SPIN_STOP_ANGLE = 1e-5;

// The point of the unit ball under a pixel of the control (x right, y down);
// outside the ball the point is taken on its rim.
void ball_point(double x, double y, double out[3]) {
  double r = BALL_SIZE / 2.0;
  double px = (x - r) / r;
  double py = (r - y) / r;
  double d2 = px * px + py * py;
  if (d2 > 1.0) {
    double d = std::sqrt(d2);
    out[0] = px / d;
    out[1] = py / d;
    out[2] = 0.0;
  } else {
    out[0] = px;
    out[1] = py;
    out[2] = std::sqrt(1.0 - d2);
  }
}

}  // namespace

int GLUI_Rotation::ball_size() { return BALL_SIZE; }

GLUI_Rotation::GLUI_Rotation(GLUI* glui, GLUI_Panel* parent, const char* label,
                             float* live_var, int id, GLUI_CB callback)
    : GLUI_Control(glui, parent, label ? label : "", id, callback),
      live_var_(live_var ? live_var : own_matrix_) {}

void GLUI_Rotation::set_spin(float damping) { spin_ = damping; }

// Rotates the bound column-major matrix about an eye-space axis (unit
// length): M = R * M, so a drag turns the view the way the mouse moves.
void GLUI_Rotation::rotate_live_matrix(const double axis[3], double angle) {
  double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  double x = axis[0], y = axis[1], z = axis[2];
  double r[3][3] = {
      {t * x * x + c, t * x * y - s * z, t * x * z + s * y},
      {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
      {t * x * z - s * y, t * y * z + s * x, t * z * z + c},
  };
  float* m = live_var_;
  for (int col = 0; col < 4; ++col) {
    double in[3] = {m[col * 4 + 0], m[col * 4 + 1], m[col * 4 + 2]};
    for (int row = 0; row < 3; ++row) {
      m[col * 4 + row] = static_cast<float>(r[row][0] * in[0] +
                                            r[row][1] * in[1] +
                                            r[row][2] * in[2]);
    }
  }
  std::memcpy(last_written_, m, sizeof last_written_);
}

void GLUI_Rotation::begin_drag(float x, float y) {
  spinning_ = false;
  spin_angle_ = 0.0;
  ball_point(x, y, last_ball_point_);
}

void GLUI_Rotation::drag_to(float x, float y) {
  double p[3];
  ball_point(x, y, p);
  const double* a = last_ball_point_;
  double axis[3] = {a[1] * p[2] - a[2] * p[1], a[2] * p[0] - a[0] * p[2],
                    a[0] * p[1] - a[1] * p[0]};
  double sine = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] +
                          axis[2] * axis[2]);
  double cosine = a[0] * p[0] + a[1] * p[1] + a[2] * p[2];
  std::memcpy(last_ball_point_, p, sizeof p);
  if (sine <= 0.0) return;
  for (double& v : axis) v /= sine;
  double angle = std::atan2(sine, cosine);
  rotate_live_matrix(axis, angle);
  std::memcpy(spin_axis_, axis, sizeof axis);
  spin_angle_ = angle;
  notify_user_change();
}

void GLUI_Rotation::end_drag() {
  spinning_ = spin_ > 0.0f && spin_angle_ > SPIN_STOP_ANGLE;
}

void GLUI_Rotation::simulate_user_drag(int x0, int y0, int x1, int y1) {
  if (!enabled()) return;
  begin_drag(x0, y0);
  drag_to(x1, y1);
  end_drag();
}

// Each frame turns on by the last step times the damping. A program that
// wrote the matrix itself (a view reset) stops the spin.
void GLUI_Rotation::step_spin() {
  if (!spinning_) return;
  if (std::memcmp(live_var_, last_written_, sizeof last_written_) != 0) {
    spinning_ = false;
    return;
  }
  spin_angle_ *= spin_;
  if (spin_angle_ < SPIN_STOP_ANGLE) {
    spinning_ = false;
    return;
  }
  rotate_live_matrix(spin_axis_, spin_angle_);
  notify_user_change();
}

// -------------------------------------------------------------- translation

GLUI_Translation::GLUI_Translation(GLUI* glui, GLUI_Panel* parent,
                                   const char* label, int type,
                                   float* live_var, int id, GLUI_CB callback)
    : GLUI_Control(glui, parent, label ? label : "", id, callback),
      type_(type),
      live_var_(live_var ? live_var : own_value_) {}

void GLUI_Translation::set_speed(float speed) { speed_ = speed; }

// Pixels rightwards and upwards; each changed float is stored in single
// precision after a double step of speed per pixel.
void GLUI_Translation::drag_by(float pixels_x, float pixels_y) {
  if (!enabled()) return;
  auto step = [this](float& value, float pixels) {
    value = static_cast<float>(static_cast<double>(value) +
                               static_cast<double>(pixels) * speed_);
  };
  switch (type_) {
    case GLUI_TRANSLATION_X:
      if (pixels_x == 0.0f) return;
      step(live_var_[0], pixels_x);
      break;
    case GLUI_TRANSLATION_XY:
      if (pixels_x == 0.0f && pixels_y == 0.0f) return;
      step(live_var_[0], pixels_x);
      step(live_var_[1], pixels_y);
      break;
    default:  // GLUI_TRANSLATION_Y, GLUI_TRANSLATION_Z: vertical drags
      if (pixels_y == 0.0f) return;
      step(live_var_[0], pixels_y);
      break;
  }
  notify_user_change();
}

void GLUI_Translation::simulate_user_drag(int pixels) {
  if (type_ == GLUI_TRANSLATION_X) {
    drag_by(static_cast<float>(pixels), 0.0f);
  } else {
    drag_by(0.0f, static_cast<float>(pixels));
  }
}

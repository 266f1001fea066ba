// The panel layer: control panels docked in GLUT subwindows, with the
// class and member names the programs call. Drawn with Dear ImGui, one
// ImGui context per subwindow.
//
// Behaviour the programs rely on:
//  - A user change clamps the value to the control's limits, writes the
//    live variable, and only then calls the control's callback with its id.
//    Controls with id ID_NONE (-1) or no callback only write the variable.
//  - A change made by the program (set_int_val, set_float_val, set_text,
//    enable, disable, new limits) never calls a callback.
//  - Every frame a panel shows the current value of each live variable.
//  - Every press and release counts, in the order it came, also when many
//    arrive between two frames of a busy program.
//  - A spinner's typed text is applied by Enter or by the pointer leaving
//    the panel; Escape drops it (no callback) and the field shows the value.
//
// The simulate_* members are test entries: they run exactly the path that a
// real user change runs. The programs never call them.
#pragma once

#include <string>
#include <vector>

#define GLUI_VERSION 2.36f

enum {
  GLUI_SUBWINDOW_RIGHT = 1,
  GLUI_SUBWINDOW_BOTTOM = 2,
};
enum {
  GLUI_SPINNER_INT = 1,
  GLUI_SPINNER_FLOAT = 2,
};
enum {
  GLUI_LIMIT_NONE = 0,
  GLUI_LIMIT_CLAMP = 1,
};
enum {
  GLUI_ALIGN_CENTER = 1,
  GLUI_ALIGN_RIGHT = 2,
  GLUI_ALIGN_LEFT = 3,
};
enum {
  GLUI_PANEL_NONE = 0,
  GLUI_PANEL_EMBOSSED = 1,
  GLUI_PANEL_RAISED = 2,
};
enum {
  GLUI_TRANSLATION_XY = 0,
  GLUI_TRANSLATION_Z = 1,
  GLUI_TRANSLATION_X = 2,
  GLUI_TRANSLATION_Y = 3,
};

// Called with the id of the control that changed.
using GLUI_CB = void (*)(int id);

class GLUI;
class GLUI_Panel;
struct GLUI_Painter;  // draws the controls (internal)

class GLUI_Control {
 public:
  virtual ~GLUI_Control();

  virtual int get_int_val() const;
  virtual float get_float_val() const;
  virtual void set_int_val(int value);
  virtual void set_float_val(float value);
  virtual void set_text(const char* text);

  // Disabling a panel or rollout disables everything inside it.
  void enable();
  void disable();
  bool enabled() const;  // false when this control or an enclosing panel is disabled
  void set_alignment(int alignment);

  const std::string& label() const { return label_; }
  int id() const { return id_; }
  GLUI* glui() const { return glui_; }
  GLUI_Panel* parent() const { return parent_; }
  int alignment() const { return alignment_; }

  // What the last frame drew for this control: the text of a spinner's
  // field, "0"/"1" for a checkbox, the chosen position of a radio group,
  // the text of a static text; empty before the first frame.
  const std::string& drawn_text() const { return drawn_text_; }
  // The rectangle the last frame drew the control in, in the pixels of its
  // panel subwindow (origin at the top left); all zero before the first
  // frame or while the control is hidden in a closed rollout.
  void get_drawn_rect(int* x, int* y, int* w, int* h) const;

 protected:
  GLUI_Control(GLUI* glui, GLUI_Panel* parent, std::string label, int id,
               GLUI_CB callback);
  // Runs the callback of a user change (the live variable already holds
  // the new value), with the main graphics window current.
  void notify_user_change();

  GLUI* glui_;
  GLUI_Panel* parent_;
  std::string label_;
  int id_;
  GLUI_CB callback_;
  bool self_enabled_ = true;
  int alignment_ = GLUI_ALIGN_LEFT;
  std::string drawn_text_;
  int drawn_x_ = 0, drawn_y_ = 0, drawn_w_ = 0, drawn_h_ = 0;

  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_Panel : public GLUI_Control {
 public:
  const std::vector<GLUI_Control*>& children() const { return children_; }
  int panel_type() const { return panel_type_; }

 protected:
  GLUI_Panel(GLUI* glui, GLUI_Panel* parent, std::string label, int type);
  std::vector<GLUI_Control*> children_;
  int panel_type_;
  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_Rollout : public GLUI_Panel {
 public:
  bool is_open() const { return open_; }
  void open();
  void close();
  void simulate_user_toggle();  // test entry: the user clicks the header

 protected:
  GLUI_Rollout(GLUI* glui, GLUI_Panel* parent, std::string label, bool open,
               int type);
  bool open_;
  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_Column : public GLUI_Control {
 public:
  bool draws_bar() const { return draw_bar_; }

 protected:
  GLUI_Column(GLUI* glui, GLUI_Panel* parent, bool draw_bar);
  bool draw_bar_;
  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_Separator : public GLUI_Control {
 protected:
  GLUI_Separator(GLUI* glui, GLUI_Panel* parent);
  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_StaticText : public GLUI_Control {
 public:
  void set_text(const char* text) override;
  const std::string& text() const { return label_; }

 protected:
  GLUI_StaticText(GLUI* glui, GLUI_Panel* parent, const char* text);
  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_Checkbox : public GLUI_Control {
 public:
  int get_int_val() const override;
  void set_int_val(int value) override;
  void simulate_user_int(int value);  // test entry

 protected:
  GLUI_Checkbox(GLUI* glui, GLUI_Panel* parent, const char* label,
                int* live_var, int id, GLUI_CB callback);
  int* live_var_;
  int own_value_ = 0;
  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_RadioButton;

// Holds the 0-based position of the chosen button.
class GLUI_RadioGroup : public GLUI_Panel {
 public:
  int get_int_val() const override;
  void set_int_val(int value) override;
  void simulate_user_int(int value);  // test entry: the user picks button `value`
  int button_count() const;

 protected:
  GLUI_RadioGroup(GLUI* glui, GLUI_Panel* parent, int* live_var, int id,
                  GLUI_CB callback);
  int* live_var_;
  int own_value_ = 0;
  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_RadioButton : public GLUI_Control {
 public:
  GLUI_RadioGroup* group() const;
  int position() const { return position_; }

 protected:
  GLUI_RadioButton(GLUI* glui, GLUI_RadioGroup* group, const char* label,
                   int position);
  int position_;
  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_Spinner : public GLUI_Control {
 public:
  int get_int_val() const override;
  float get_float_val() const override;
  void set_int_val(int value) override;
  void set_float_val(float value) override;

  // A value outside the new range moves to the lower limit, is then clamped
  // to the upper one, and is written to the live variable. Inverted limits
  // are accepted.
  void set_int_limits(int low, int high, int limit_type = GLUI_LIMIT_CLAMP);
  void set_float_limits(float low, float high,
                        int limit_type = GLUI_LIMIT_CLAMP);
  void set_speed(float speed);

  int data_type() const { return data_type_; }
  float speed() const { return speed_; }
  bool has_limits() const { return limit_type_ != GLUI_LIMIT_NONE; }
  float float_low() const { return float_low_; }
  float float_high() const { return float_high_; }

  // Test entries: a typed text (applied as Enter would apply it; refused when
  // it is not a finite number), a typed value, and a drag of `pixels`
  // pixels (scaled by the speed, as the mouse would).
  bool simulate_user_text(const char* text);
  void simulate_user_int(int value);
  void simulate_user_float(float value);
  void simulate_user_drag(float pixels);

  // What the last frame drew: the width in pixels of drawn_text() in the
  // panel's font, and the part of the field that shows text (the field less
  // its margins), in the pixels of the panel subwindow; zero while hidden.
  int drawn_text_width() const { return drawn_text_width_; }
  void get_drawn_text_area(int* x, int* y, int* w, int* h) const;

 protected:
  GLUI_Spinner(GLUI* glui, GLUI_Panel* parent, const char* label,
               int data_type, void* live_var, int id, GLUI_CB callback);
  double current_value() const;
  double clamped(double value) const;
  void store(double value);
  void apply_user_value(double value);
  void drag_from(double start, float pixels);
  void set_limits(double low, double high, int limit_type);

  int data_type_;
  void* live_var_;
  int own_int_ = 0;
  float own_float_ = 0.0f;
  int limit_type_ = GLUI_LIMIT_NONE;
  float float_low_ = 0.0f, float_high_ = 0.0f;
  float speed_ = 1.0f;
  // Field text while the user edits it, and the value a drag started from.
  bool editing_ = false;
  char edit_buffer_[64] = {};
  double drag_start_ = 0.0;
  bool drag_moved_ = false;
  int drawn_text_width_ = 0;
  int text_area_x_ = 0, text_area_y_ = 0, text_area_w_ = 0, text_area_h_ = 0;
  friend class GLUI;
  friend struct GLUI_Painter;
};

class GLUI_Button : public GLUI_Control {
 public:
  void simulate_click();  // test entry

 protected:
  GLUI_Button(GLUI* glui, GLUI_Panel* parent, const char* label, int id,
              GLUI_CB callback);
  friend class GLUI;
  friend struct GLUI_Painter;
};

// Arcball acting on a bound column-major 4x4 float matrix. After a drag
// the rotation keeps spinning, damped by set_spin per frame.
class GLUI_Rotation : public GLUI_Control {
 public:
  void set_spin(float damping);
  float spin() const { return spin_; }
  bool spinning() const { return spinning_; }
  // Side of the square the ball is dragged in, in pixels.
  static int ball_size();
  // Test entry: a drag from (x0, y0) to (x1, y1) in the control's own
  // pixels, then a release.
  void simulate_user_drag(int x0, int y0, int x1, int y1);
  // One frame of spinning after a release: called by the master's idle
  // wrapper.
  void step_spin();

 protected:
  GLUI_Rotation(GLUI* glui, GLUI_Panel* parent, const char* label,
                float* live_var, int id, GLUI_CB callback);
  void begin_drag(float x, float y);
  void drag_to(float x, float y);
  void end_drag();
  void rotate_live_matrix(const double axis[3], double angle);

  float* live_var_;
  float own_matrix_[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float spin_ = 0.0f;
  bool spinning_ = false;
  double last_ball_point_[3] = {0, 0, 1};
  double spin_axis_[3] = {0, 0, 1};
  double spin_angle_ = 0.0;
  float last_written_[16] = {};
  friend class GLUI;
  friend struct GLUI_Painter;
};

// Dragging changes the bound float by speed per pixel.
class GLUI_Translation : public GLUI_Control {
 public:
  void set_speed(float speed);
  float speed() const { return speed_; }
  int translation_type() const { return type_; }
  void simulate_user_drag(int pixels);  // test entry

 protected:
  GLUI_Translation(GLUI* glui, GLUI_Panel* parent, const char* label,
                   int type, float* live_var, int id, GLUI_CB callback);
  void drag_by(float pixels_x, float pixels_y);

  int type_;
  float* live_var_;
  float own_value_[2] = {0.0f, 0.0f};
  float speed_ = 1.0f;
  friend class GLUI;
  friend struct GLUI_Painter;
};

// One panel subwindow of the main window.
class GLUI {
 public:
  ~GLUI();

  GLUI_Rollout* add_rollout(const char* name, int open = true,
                            int type = GLUI_PANEL_EMBOSSED);
  GLUI_Rollout* add_rollout_to_panel(GLUI_Panel* panel, const char* name,
                                     int open = true,
                                     int type = GLUI_PANEL_EMBOSSED);
  GLUI_Panel* add_panel(const char* name, int type = GLUI_PANEL_EMBOSSED);
  GLUI_Panel* add_panel_to_panel(GLUI_Panel* panel, const char* name,
                                 int type = GLUI_PANEL_EMBOSSED);
  GLUI_Checkbox* add_checkbox_to_panel(GLUI_Panel* panel, const char* name,
                                       int* live_var = nullptr, int id = -1,
                                       GLUI_CB callback = nullptr);
  GLUI_Spinner* add_spinner_to_panel(GLUI_Panel* panel, const char* name,
                                     int data_type, void* live_var = nullptr,
                                     int id = -1, GLUI_CB callback = nullptr);
  GLUI_RadioGroup* add_radiogroup_to_panel(GLUI_Panel* panel,
                                           int* live_var = nullptr,
                                           int id = -1,
                                           GLUI_CB callback = nullptr);
  GLUI_RadioButton* add_radiobutton_to_group(GLUI_RadioGroup* group,
                                             const char* name);
  GLUI_StaticText* add_statictext_to_panel(GLUI_Panel* panel,
                                           const char* name);
  GLUI_Separator* add_separator_to_panel(GLUI_Panel* panel);
  GLUI_Column* add_column_to_panel(GLUI_Panel* panel, int draw_bar = true);
  GLUI_Column* add_column(int draw_bar = true);
  GLUI_Button* add_button(const char* name, int id = -1,
                          GLUI_CB callback = nullptr);
  GLUI_Button* add_button_to_panel(GLUI_Panel* panel, const char* name,
                                   int id = -1, GLUI_CB callback = nullptr);
  GLUI_Rotation* add_rotation(const char* name, float* live_var = nullptr,
                              int id = -1, GLUI_CB callback = nullptr);
  GLUI_Translation* add_translation(const char* name, int trans_type,
                                    float* live_var = nullptr, int id = -1,
                                    GLUI_CB callback = nullptr);

  void set_main_gfx_window(int window_id);
  int get_glut_window_id() const;
  int position() const;  // GLUI_SUBWINDOW_RIGHT or GLUI_SUBWINDOW_BOTTOM
  GLUI_Panel* main_panel() const;
  // Every control in creation order (tests find controls by label here).
  const std::vector<GLUI_Control*>& controls() const;
  // Frames drawn so far, and the subwindow's rectangle in the main
  // window's pixels (origin at the top left, as GLUT places windows).
  int frames_drawn() const;
  void get_area(int* x, int* y, int* w, int* h) const;
  // Draws one frame of the panel at once, as its display callback does.
  // For tests: GLUT skips the display of a window that others cover.
  void redraw_now();

  // Test entries: input as GLUT delivers it to the panel's subwindow
  // (GLUT's button, state and key codes; pixels of the subwindow, origin at
  // the top left). It joins the queue of real input, and the next frames
  // feed it to the controls exactly as they feed real input.
  void simulate_mouse_button(int glut_button, int glut_state, int x, int y);
  void simulate_mouse_motion(int x, int y);
  void simulate_pointer_leave();
  void simulate_key(unsigned char key, bool down, int glut_modifiers = 0);
  void simulate_special_key(int glut_key, bool down, int glut_modifiers = 0);
  // Input events not yet fed to the controls.
  int queued_input() const;

  struct Impl;  // internal state, defined in panel/glui_internal.h

 private:
  GLUI(int parent_window, int position);
  // Puts a new control at the end of its parent and of controls().
  template <typename T>
  T* adopt(GLUI_Panel* parent, T* control);
  Impl* impl_;
  friend class GLUI_Master_Object;
  friend class GLUI_Control;
  friend struct GLUI_Access;
};

class GLUI_Master_Object {
 public:
  GLUI* create_glui_subwindow(int parent_window, int position);

  // The master wraps these: its reshape wrapper lays the subwindows out
  // again before calling the program's function.
  void set_glutReshapeFunc(void (*f)(int width, int height));
  void set_glutKeyboardFunc(void (*f)(unsigned char key, int x, int y));
  void set_glutSpecialFunc(void (*f)(int key, int x, int y));
  void set_glutMouseFunc(void (*f)(int button, int state, int x, int y));
  void set_glutIdleFunc(void (*f)());

  float get_version() const { return GLUI_VERSION; }
  // The part of the main window that the subwindows do not cover, in GL
  // window coordinates (origin at the bottom left).
  void get_viewport_area(int* x, int* y, int* w, int* h) const;
  void auto_set_viewport() const;

  const std::vector<GLUI*>& subwindows() const;
};

extern GLUI_Master_Object GLUI_Master;

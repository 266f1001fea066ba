// The editor's global state: the point store, the manipulation state, the
// view and the live variables of the panel controls. Everything here lives
// for the whole process. Each line says who writes the name.
#pragma once

class GLUI;
class GLUI_Checkbox;
class GLUI_RadioGroup;
class GLUI_Rollout;
class GLUI_Spinner;
class GLUI_StaticText;

// Stored point (x·w, y·w, z·w, w); passed to OpenGL as a 4-component vertex.
struct HomogeneousPoint {
  float xw, yw, zw, w;
};

struct Vector3 {
  float x, y, z;
};

constexpr int POINT_CAPACITY = 50;

// Control ids passed by the panel controls to the program's dispatcher.
enum ControlId {
  ID_NONE = -1,
  ID_QUIT = 0,
  ID_ORDER = 400,
  ID_MANIPULATION_MODE = 401,
  ID_DELETE_CHOICE = 403,
  ID_KNOT_TYPE = 405,
  ID_CURVE_SPINNER = 406,
  ID_KNOT_VALUE = 407,
  ID_WEIGHT = 408,
  ID_SUBDIV = 409,
  ID_EXPORT_CADL = 500,
  ID_RESET_VIEW = 501,
  ID_SET_COORD = 503,
  ID_POINT_FILE = 505,
  ID_RESTORE_POINTS = 507,
  ID_SPINNER_SPEED = 508,
  ID_FIRST_CONDITION = 509,
  ID_LAST_CONDITION = 510,
};

// Selection names beside the point indices.
enum PickName {
  PICK_FIRST_HANDLE = 101,
  PICK_LAST_HANDLE = 102,
  PICK_NAME_NONE = 200,
};

// Values of the manipulation radio group (the buttons' positions) in most
// programs...
enum ManipulationMode {
  MODE_SPECIFY = 0,
  MODE_REPOSITION = 1,
  MODE_SET_COORDINATES = 2,
  MODE_DELETE = 3,
  MODE_NO_MANIPULATION = 4,
};
// ...in nurbs_curve, where "set weight" comes before "no manipulation"...
enum NurbsMode {
  NURBS_MODE_SET_WEIGHT = 4,
  NURBS_MODE_NO_MANIPULATION = 5,
};
// ...and in hermite_arc, which neither adds nor deletes points.
enum HermiteArcMode {
  HERMITE_MODE_REPOSITION = 0,
  HERMITE_MODE_SET_COORDINATES = 1,
  HERMITE_MODE_NO_MANIPULATION = 2,
};

enum RepositionState {
  REPOSITION_RELEASED = -1,
  REPOSITION_DRAGGING = 0,
  REPOSITION_WAITING = 1,
};

enum DeleteChoice {
  DELETE_SELECTED = 0,
  DELETE_ALL = 1,
  DELETE_NONE = 2,
};

// Display-list ids; every edit deletes ids 0 to 24 at once.
enum DisplayList {
  LIST_POLYLINE = 1,
  LIST_FIRST_PROGRAM_LIST = 2,
  LIST_COUNT_TO_DELETE = 25,
};

// --- Point store --------------------------------------------------------
extern HomogeneousPoint* points;  // start-up allocates; frame, dispatcher, point file write
extern int point_count;           // frame (add, pick-delete), dispatcher (delete), point file
extern float* parameter_values;   // the parametrisations write; curve evaluators read
extern Vector3* tangents;         // Ferguson and Catmull-Rom tangent code writes
extern int* multiplicities;       // B-spline family: frame add / delete and point file write

// --- Manipulation state -------------------------------------------------
extern int manipulation_mode;     // live variable of manipulation_radio: the user, start-up, right press and point limit
extern int specify_armed;         // dispatcher arms, reset clears
extern int pick_armed;            // dispatcher arms, reset clears
extern int reposition_state;      // dispatcher, mouse callback, frame (RepositionState)
extern int add_point_request;     // mouse callback sets, frame consumes, reset clears
extern int pick_request;          // mouse callback sets to 1, frame writes 0 after a pick
extern int drag_index;            // frame starts a drag, drop and reset end it
extern int selected_point;        // frame's pick, drop, delete; dispatcher; reset
extern float selected_weight;     // frame's pick (w of the picked point, 0 after a miss)
extern char coord_label[20];      // reset and frame's pick: "# %d" of selected_point
extern int delete_choice;         // live variable of delete_radio; reset writes 2
extern HomogeneousPoint drag_origin;  // frame at the start of a drag
extern HomogeneousPoint drag_point;   // frame: cursor unprojected during a drag
extern double unprojected_point[3];   // frame: result of the last unprojection
extern int mouse_x, mouse_y;      // mouse and motion callbacks
extern float aspect;              // reshape callback: width / height of the drawing area
extern int main_window;           // start-up

// --- View ---------------------------------------------------------------
extern Vector3 view_center;       // fit_view_to_points
extern float view_radius;         // fit_view_to_points
extern float bounds[6];           // fit_view_to_points: min x, max x, min y, max y, min z, max z
extern float rotation[16];        // live variable of "Rotate"; "Reset view" and point-file load write
extern float translation[3];      // x, y live variables of "Translate X/Y"; reset writes
extern float zoom_factor;         // live variable of "factor:"

// --- Live variables of the right panel ------------------------------------
extern int show_axes;             // "axes"
extern int show_points;           // "data points" / "control points"
extern int show_polygon;          // "polygon" / "polyline" / "control polygon"
extern int show_curve;            // the curve checkbox of each program
extern int show_tangents;         // "tangent vectors" / "tangent"
extern int show_parabolas;        // "Bessel parabola"
extern int show_mark_nodes;       // "mark nodes"
extern int animate;               // "animate"
extern int subdiv;                // "subdiv ="
extern float spinner_speed;       // "spinner speed:"
extern float exponent;            // "exponent"
extern float tau;                 // "tau"
extern float coord_x, coord_y, coord_z;  // "X:", "Y:", "Z:"; frame's pick writes them too
extern float coord_w;             // "W:" (B-spline family)
extern float weight_input;        // "weight:" (nurbs_curve)
extern int first_condition;       // "first point" radio (Ferguson)
extern int last_condition;        // "last point" radio (Ferguson)
extern int order;                 // "order:" (B-spline family)
extern int knot_type;             // "Set type" radio (B-spline family)
extern int knot_index;            // "#knot"
extern float knot_value;          // "value:"
extern int file_load;             // point-file selector: load when non-zero
extern int export_request;        // dispatcher sets (id 500), capture pass clears
extern char* export_name;         // start-up: "kep"
extern char* point_file_name;     // start-up: "Bezier_curve"

// --- Panel handles, set by start-up ---------------------------------------
extern GLUI* right_glui;
extern GLUI* bottom_glui;
extern GLUI_Rollout* zoom_rollout;
extern GLUI_Spinner* factor_spinner;
extern GLUI_Spinner* subdiv_spinner;
extern GLUI_Spinner* speed_spinner;
extern GLUI_Spinner* exponent_spinner;
extern GLUI_Spinner* tau_spinner;
extern GLUI_RadioGroup* manipulation_radio;
extern GLUI_Checkbox* animate_checkbox;
extern GLUI_Rollout* set_coord_rollout;
extern GLUI_StaticText* coord_label_text;
extern GLUI_Spinner* coord_x_spinner;
extern GLUI_Spinner* coord_y_spinner;
extern GLUI_Spinner* coord_z_spinner;
extern GLUI_Spinner* coord_w_spinner;
extern GLUI_Rollout* delete_rollout;
extern GLUI_RadioGroup* delete_radio;
extern GLUI_Rollout* set_weight_rollout;
extern GLUI_Spinner* weight_spinner;
extern GLUI_RadioGroup* first_condition_radio;
extern GLUI_RadioGroup* last_condition_radio;
extern GLUI_Spinner* order_spinner;
extern GLUI_RadioGroup* knot_type_radio;
extern GLUI_Spinner* knot_index_spinner;
extern GLUI_Spinner* knot_value_spinner;

// Deletes every cached drawing (display lists 0 to 24); each edit calls it.
void invalidate_display_lists();

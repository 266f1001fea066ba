/*
 * Holds the one definition of each editor global, with the values in force before start-up and the
 * callbacks write to them. Pointers and panel handles begin null, and indices begin at -1, meaning
 * none. Code that dereferences a handle therefore has to run after start-up has set it.
 */
#include "editor/editor_state.h"

#include <GL/gl.h>

HomogeneousPoint* points = nullptr;
int point_count = 0;
float* parameter_values = nullptr;
Vector3* tangents = nullptr;
int* multiplicities = nullptr;

int manipulation_mode = 0;
int specify_armed = 0;
int pick_armed = 0;
// 0 is also the value of REPOSITION_DRAGGING; with drag_index at -1 no drag is under way, and a
// left release is ignored.
int reposition_state = 0;
int add_point_request = 0;
// Only the value 1 counts as a pending pick in on_motion, so -1 and 0 both mean none.
int pick_request = -1;
int drag_index = -1;
int selected_point = -1;
float selected_weight = 1.0f;
// Matches what show_coord_label prints for a selected_point of -1. The longest int takes 11
// characters, so with "# " and the terminator 14 of the 20 bytes are used.
char coord_label[20] = "# -1";
int delete_choice = DELETE_NONE;
HomogeneousPoint drag_origin = {0, 0, 0, 0};
HomogeneousPoint drag_point = {0, 0, 0, 0};
double unprojected_point[3] = {0, 0, 0};
int mouse_x = 0, mouse_y = 0;
// Stays 0 until on_reshape sees a drawing area with positive width and height.
float aspect = 0.0f;
int main_window = 0;

Vector3 view_center = {0, 0, 0};
float view_radius = 0.0f;
float bounds[6] = {0, 0, 0, 0, 0, 0};
float rotation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
float translation[3] = {0, 0, 0};
float zoom_factor = 1.0f;

int show_axes = 0;
int show_points = 1;
int show_polygon = 0;
int show_curve = 0;
int show_tangents = 0;
int show_parabolas = 0;
int show_mark_nodes = 0;
int animate = 0;
int subdiv = 50;
float spinner_speed = 0.5f;
float exponent = 0.5f;
float tau = 0.5f;
float coord_x = 0.0f, coord_y = 0.0f, coord_z = 0.0f;
float coord_w = 1.0f;
float weight_input = 1.0f;
int first_condition = 0;
int last_condition = 0;
int order = 2;
int knot_type = 0;
int knot_index = -1;
float knot_value = -1.0f;
int file_load = 0;
int export_request = 0;
char* export_name = nullptr;
char* point_file_name = nullptr;

GLUI* right_glui = nullptr;
GLUI* bottom_glui = nullptr;
GLUI_Rollout* zoom_rollout = nullptr;
GLUI_Spinner* factor_spinner = nullptr;
GLUI_Spinner* subdiv_spinner = nullptr;
GLUI_Spinner* speed_spinner = nullptr;
GLUI_Spinner* exponent_spinner = nullptr;
GLUI_Spinner* tau_spinner = nullptr;
GLUI_RadioGroup* manipulation_radio = nullptr;
GLUI_Checkbox* animate_checkbox = nullptr;
GLUI_Rollout* set_coord_rollout = nullptr;
GLUI_StaticText* coord_label_text = nullptr;
GLUI_Spinner* coord_x_spinner = nullptr;
GLUI_Spinner* coord_y_spinner = nullptr;
GLUI_Spinner* coord_z_spinner = nullptr;
GLUI_Spinner* coord_w_spinner = nullptr;
GLUI_Rollout* delete_rollout = nullptr;
GLUI_RadioGroup* delete_radio = nullptr;
// May stay null: reset_manipulation tests this handle before use, but not the other handles it
// touches.
GLUI_Rollout* set_weight_rollout = nullptr;
GLUI_Spinner* weight_spinner = nullptr;
GLUI_RadioGroup* first_condition_radio = nullptr;
GLUI_RadioGroup* last_condition_radio = nullptr;
GLUI_Spinner* order_spinner = nullptr;
GLUI_RadioGroup* knot_type_radio = nullptr;
GLUI_Spinner* knot_index_spinner = nullptr;
GLUI_Spinner* knot_value_spinner = nullptr;

// Needs a current OpenGL context. Ids that have no list, 0 included, are silently ignored, so
// calling it twice or before anything is cached does no harm.
void invalidate_display_lists() { glDeleteLists(0, LIST_COUNT_TO_DELETE); }

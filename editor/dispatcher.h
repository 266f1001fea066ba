// The control dispatcher: turns the id of a changed control into an edit
// of the editor state. The display carries the change out in its next frame.
#pragma once

class GLUI_Spinner;

// Dispatcher of overhauser_spline, overhauser_spline_early and
// lagrange_interpolation; the other programs' dispatchers add or replace
// cases and hand the rest to it.
void on_control(int id);

// The cases, for the programs' own dispatchers.
void choose_manipulation_mode();          // id 401
void apply_delete_choice();               // id 403
void reset_view();                        // id 501
void set_selected_coordinates();          // id 503
// id 508: gives every listed spinner the speed of "spinner speed:".
void apply_spinner_speed(GLUI_Spinner* const* spinners, int count);

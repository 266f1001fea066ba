// The GLUT callbacks every program shares, and the manipulation reset.
#pragma once

// The program's display callback; the mouse and motion callbacks run it
// synchronously. Start-up sets it.
extern void (*program_display)();
// The program's control dispatcher; start-up sets it.
extern void (*program_control)(int id);

void on_idle();
void on_mouse(int button, int state, int x, int y);
void on_mouse_nurbs(int button, int state, int x, int y);
void on_mouse_hermite_arc(int button, int state, int x, int y);
void on_motion(int x, int y);
void on_reshape(int width, int height);
void on_key(unsigned char key, int x, int y);
void on_key_ferguson(unsigned char key, int x, int y);

void reset_manipulation();
void reset_manipulation_hermite_arc();

// Drops a pending add-point request and a pending pick. Called when the
// store is replaced: the click they wait on was aimed at the old points.
void cancel_pending_requests();

// Shows "# <selected_point>" in the coordinate label.
void show_coord_label();

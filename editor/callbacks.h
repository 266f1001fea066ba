// The GLUT callbacks every program shares, and the manipulation reset.
#pragma once

// The program's display callback; the mouse callbacks run it
// synchronously, and so does a motion with no later one queued. Start-up
// sets it.
extern void (*program_display)();
// The program's control dispatcher; start-up sets it.
extern void (*program_control)(int id);

// Refresh slots of the main loop: a turn (X events, posted displays, idle)
// that drew a frame is followed by the next one a slot later, so input that
// comes meanwhile is drawn together; a turn that drew nothing rests until
// input arrives or a slot has passed. Tests replace the clock and the waits.
constexpr double FALLBACK_REFRESH_PERIOD = 1.0 / 60.0;  // displays that give no rate
struct FramePacing {
  double period;  // seconds per slot
  bool active;    // the main loop's idle has run: a second frame in a turn waits
  double (*now)();
  void (*sleep_until)(double t);
  void (*wait_for_input)(double until);  // returns early when input arrives
};
extern FramePacing frame_pacing;

// The refresh period the display reports, or FALLBACK_REFRESH_PERIOD.
double display_refresh_period();

// Draws a frame put off to the next slot, then rests until the next turn.
void on_idle();
// The main window's display callback: the program's frame, or a request
// for the next slot when this turn has drawn one already.
void on_display();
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

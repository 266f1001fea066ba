#pragma once

#include <string>

// The title of the current GLUT window as the X server holds it.
std::string window_title();

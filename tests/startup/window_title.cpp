#include "window_title.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

std::string window_title() {
  Display* display = glXGetCurrentDisplay();
  char* name = nullptr;
  if (!display || !XFetchName(display, glXGetCurrentDrawable(), &name) || !name) return "";
  std::string title = name;
  XFree(name);
  return title;
}

// One line of text per panel control (kind, parent, label, id, value,
// limits, speed, alignment, state), so a test can compare a whole panel
// with the table it was built from.
#pragma once

#include <cstdio>
#include <string>

#include "panel/glui.h"

namespace test {

// Turns a control into one line of text. describe() finds the control's class by dynamic_cast and
// builds the line from the helpers for parent, number and alignment. A control without a parent,
// or directly in the main panel, gets the parent "main"; one inside a radio group gets "group"
// instead of a label.
inline std::string parent_name(const GLUI_Control* c) {
  const GLUI_Panel* p = c->parent();
  if (!p || p == c->glui()->main_panel()) return "main";
  if (dynamic_cast<const GLUI_RadioGroup*>(p)) return "group";
  return p->label();
}

// %g keeps six significant digits and drops trailing zeros, so a float 0.1 widened to double
// prints as 0.1, but 1000000 prints as 1e+06.
inline std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

inline std::string align_name(int a) {
  return a == GLUI_ALIGN_RIGHT ? "right" : a == GLUI_ALIGN_LEFT ? "left" : "centre";
}

// Returns at the first cast that matches, so a derived class must be tested before its base. A
// float spinner may give: float spinner main 'x' id 3 = 0.5 0..1 speed 1 right.
inline std::string describe(const GLUI_Control* c) {
  std::string where = parent_name(c) + " '" + c->label() + "'";
  std::string state = c->enabled() ? "" : " disabled";
  if (auto* r = dynamic_cast<const GLUI_Rollout*>(c))
    return "rollout " + where + (r->is_open() ? " open" : " closed") + state;
  if (dynamic_cast<const GLUI_Checkbox*>(c))
    return "checkbox " + where + " = " + std::to_string(c->get_int_val()) + state;
  if (auto* s = dynamic_cast<const GLUI_Spinner*>(c)) {
    bool is_int = s->data_type() == GLUI_SPINNER_INT;
    std::string value = is_int ? std::to_string(s->get_int_val()) : number(s->get_float_val());
    // Limits are read as floats for int spinners too; without limits the part is left out.
    std::string limits =
        s->has_limits() ? " " + number(s->float_low()) + ".." + number(s->float_high()) : "";
    return std::string(is_int ? "int" : "float") + " spinner " + where + " id " +
           std::to_string(c->id()) + " = " + value + limits + " speed " + number(s->speed()) +
           " " + align_name(c->alignment()) + state;
  }
  if (auto* g = dynamic_cast<const GLUI_RadioGroup*>(c))
    return "radio group " + parent_name(c) + " id " + std::to_string(c->id()) + " = " +
           std::to_string(g->get_int_val());
  if (dynamic_cast<const GLUI_RadioButton*>(c)) return "button of " + where;
  if (dynamic_cast<const GLUI_StaticText*>(c)) return "text " + where + state;
  if (dynamic_cast<const GLUI_Separator*>(c)) return "separator " + parent_name(c);
  if (auto* col = dynamic_cast<const GLUI_Column*>(c))
    return "column " + parent_name(c) + (col->draws_bar() ? " bar" : " no bar");
  if (dynamic_cast<const GLUI_Button*>(c)) return "button " + where + " id " + std::to_string(c->id());
  // A control of another class still yields a line, so it shows up as a mismatch in a comparison.
  return "unknown " + where;
}

}  // namespace test

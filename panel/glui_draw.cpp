// Drawing and mouse handling of the controls with Dear ImGui, inside the
// frame of one panel subwindow (glui_window.cpp opens and closes it).
// Every frame reads the live variables again, so a program that writes one
// directly sees its control follow. User input goes through the same
// members as the simulate_* test entries.
//
// Sections: helpers | leaf controls | rotation and translation | containers
#include <imgui.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <typeinfo>

#include "panel/glui_internal.h"

namespace {

// Narrowest width of a spinner's text field, enough for "-1234.56".
constexpr float SPINNER_FIELD_WIDTH = 70.0f;
// Width of the up/down arrows beside a spinner's field, and the gap between
// them: narrow, so that "spinner speed:" keeps room for its whole value.
constexpr float SPINNER_ARROW_WIDTH = 12.0f;
constexpr float SPINNER_ARROW_GAP = 1.0f;
// A click on a spinner's arrows steps as a drag of this many pixels.
constexpr float ARROW_CLICK_PIXELS = 1.0f;
// Below this speed an int spinner's arrow step is taken as one unit.
constexpr float MIN_ARROW_SPEED = 1e-6f;
// Buttons are at least this wide, so short labels still make a target.
constexpr float BUTTON_MIN_WIDTH = 100.0f;
// Translation pads: the square dragged in.
constexpr float TRANSLATION_PAD_SIZE = 64.0f;

// ---------------------------------------------------------------- helpers

// Shortest text that reads back as the same float: "%g" with up to nine
// digits, with ".0" added to whole numbers so they read as floats.
std::string format_float(float value) {
  char text[48];
  for (int digits = 6; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtof(text, nullptr) == value) break;
  }
  if (std::strpbrk(text, ".eEn") == nullptr) std::strcat(text, ".0");
  return text;
}

// Moves the cursor so that an item of `width` sits as the control asks.
void align_item(int alignment, float width) {
  float avail = ImGui::GetContentRegionAvail().x;
  if (width >= avail) return;
  if (alignment == GLUI_ALIGN_RIGHT) {
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + avail - width);
  } else if (alignment == GLUI_ALIGN_CENTER) {
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - width) * 0.5f);
  }
}

float text_width(const std::string& text) {
  return ImGui::CalcTextSize(text.c_str(), nullptr, true).x;
}

float checkbox_width(const std::string& label) {
  const ImGuiStyle& style = ImGui::GetStyle();
  float w = ImGui::GetFrameHeight();
  float t = text_width(label);
  return t > 0.0f ? w + style.ItemInnerSpacing.x + t : w;
}

}  // namespace

// ----------------------------------------------------------- leaf controls

namespace {

void draw_static_text(GLUI_StaticText* c) {
  align_item(c->alignment(), text_width(c->text()));
  ImGui::TextUnformatted(c->text().c_str());
}

void draw_separator() { ImGui::Separator(); }

}  // namespace

// The drawing functions need the controls' protected state, so they live
// in one struct that the control classes befriend.
struct GLUI_Painter {
  static void checkbox(GLUI_Checkbox* c) {
    align_item(c->alignment_, checkbox_width(c->label_));
    bool value = c->get_int_val() != 0;
    c->drawn_text_ = value ? "1" : "0";
    if (ImGui::Checkbox(c->label_.c_str(), &value)) {
      c->simulate_user_int(value ? 1 : 0);
    }
  }

  static void radio_group(GLUI_RadioGroup* g) {
    float width = 0.0f;
    for (GLUI_Control* b : g->children_) {
      width = std::max(width, checkbox_width(b->label_));
    }
    int value = g->get_int_val();
    g->drawn_text_ = std::to_string(value);
    float start_x = ImGui::GetCursorPosX();
    for (GLUI_Control* child : g->children_) {
      auto* b = static_cast<GLUI_RadioButton*>(child);
      ImGui::PushID(b);
      ImGui::SetCursorPosX(start_x);
      align_item(g->alignment_, width);
      bool disabled = !b->self_enabled_;
      if (disabled) ImGui::BeginDisabled();
      ImVec2 top = ImGui::GetCursorScreenPos();
      if (ImGui::RadioButton(b->label_.c_str(), value == b->position_)) {
        g->simulate_user_int(b->position_);
      }
      store_rect(b, top, ImGui::GetItemRectMax());
      if (disabled) ImGui::EndDisabled();
      ImGui::PopID();
    }
  }

  static void button(GLUI_Button* c) {
    const ImGuiStyle& style = ImGui::GetStyle();
    float width = std::max(BUTTON_MIN_WIDTH,
                           text_width(c->label_) + 2 * style.FramePadding.x);
    align_item(c->alignment_, width);
    if (ImGui::Button(c->label_.c_str(), ImVec2(width, 0))) c->simulate_click();
  }

  // Label, text field, arrows. The field shows the live value except while
  // the user edits it; the typed text is applied when the edit ends (Enter
  // or focus loss) and refused when it is not a finite number. Escape
  // ends the edit without applying it: the field shows the live value again
  // and the callback does not run.
  static void spinner(GLUI_Spinner* c) {
    const ImGuiStyle& style = ImGui::GetStyle();
    float label_w = text_width(c->label_);
    float label_part = label_w > 0 ? label_w + style.ItemInnerSpacing.x : 0.0f;
    float arrows_part = SPINNER_ARROW_GAP + SPINNER_ARROW_WIDTH;
    float field_w = spinner_field_width(c, label_part + arrows_part);
    align_item(c->alignment_, label_part + field_w + arrows_part);
    if (label_w > 0) {
      ImGui::AlignTextToFramePadding();
      ImGui::TextUnformatted(c->label_.c_str());
      ImGui::SameLine(0.0f, style.ItemInnerSpacing.x);
    }
    std::string shown = shown_value(c);
    if (!c->editing_) {
      std::snprintf(c->edit_buffer_, sizeof c->edit_buffer_, "%s",
                    shown.c_str());
    }
    c->drawn_text_ = c->editing_ ? std::string(c->edit_buffer_) : shown;
    ImVec2 field_pos = ImGui::GetCursorScreenPos();
    c->drawn_text_width_ = static_cast<int>(std::ceil(text_width(c->drawn_text_)));
    store_text_area(c, field_pos, field_w);
    ImGui::SetNextItemWidth(field_w);
    ImGui::InputText("##value", c->edit_buffer_, sizeof c->edit_buffer_,
                     ImGuiInputTextFlags_AutoSelectAll);
    bool cancelled = ImGui::IsItemDeactivated() &&
                     ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
    bool edited = ImGui::IsItemDeactivatedAfterEdit() && !cancelled;
    c->editing_ = ImGui::IsItemActive();
    if (c->editing_) GLUI_Access::impl(c->glui_)->text_field_active = true;
    if (edited) c->simulate_user_text(c->edit_buffer_);
    ImGui::SameLine(0.0f, SPINNER_ARROW_GAP);
    spinner_arrows(c);
  }

  static std::string shown_value(const GLUI_Spinner* c) {
    return c->data_type_ == GLUI_SPINNER_INT ? std::to_string(c->get_int_val())
                                             : format_float(c->get_float_val());
  }

  // The text of the widest value the spinner can show: any float may take
  // nine digits with sign, point and exponent; an int takes the wider of
  // its limits, or of the int range without limits.
  static std::string widest_value_text(const GLUI_Spinner* c) {
    if (c->data_type_ == GLUI_SPINNER_FLOAT) return "-1.17549435e-38";
    if (!c->has_limits()) return std::to_string(INT_MIN);
    std::string low = std::to_string(static_cast<int>(c->float_low_));
    std::string high = std::to_string(static_cast<int>(c->float_high_));
    return low.size() > high.size() ? low : high;
  }

  // Wide enough for the widest value where the row has room for it (the
  // free room beside the label and the arrows), never narrower than the
  // usual field.
  static float spinner_field_width(const GLUI_Spinner* c, float beside) {
    float needed = text_width(widest_value_text(c)) +
                   2.0f * ImGui::GetStyle().FramePadding.x;
    float room = ImGui::GetContentRegionAvail().x - beside;
    return std::max(SPINNER_FIELD_WIDTH, std::min(needed, std::floor(room)));
  }

  // Where the field shows its text: the field less its frame padding.
  static void store_text_area(GLUI_Spinner* c, ImVec2 field_pos, float field_w) {
    const ImVec2 pad = ImGui::GetStyle().FramePadding;
    ImVec2 min(field_pos.x + pad.x, field_pos.y + pad.y);
    ImVec2 max(field_pos.x + field_w - pad.x,
               field_pos.y + ImGui::GetFrameHeight() - pad.y);
    c->text_area_x_ = static_cast<int>(std::ceil(min.x));
    c->text_area_y_ = static_cast<int>(std::ceil(min.y));
    c->text_area_w_ = static_cast<int>(std::floor(max.x)) - c->text_area_x_;
    c->text_area_h_ = static_cast<int>(std::floor(max.y)) - c->text_area_y_;
  }

  // Dragging the arrows up or down moves the value by speed per pixel; a
  // click without a drag steps once, up on the upper half.
  static void spinner_arrows(GLUI_Spinner* c) {
    ImVec2 size(SPINNER_ARROW_WIDTH, ImGui::GetFrameHeight());
    ImVec2 pos = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton("##arrows", size);
    ImGuiIO& io = ImGui::GetIO();
    if (ImGui::IsItemActivated()) {
      c->drag_start_ = c->current_value();
      c->drag_moved_ = false;
    }
    if (ImGui::IsItemActive()) {
      float pixels = -ImGui::GetMouseDragDelta(ImGuiMouseButton_Left, 0.0f).y;
      if (pixels != 0.0f) c->drag_moved_ = true;
      if (c->drag_moved_) c->drag_from(c->drag_start_, pixels);
    }
    if (ImGui::IsItemDeactivated() && !c->drag_moved_) {
      bool up = io.MousePos.y < pos.y + size.y * 0.5f;
      float pixels = up ? ARROW_CLICK_PIXELS : -ARROW_CLICK_PIXELS;
      if (c->data_type_ == GLUI_SPINNER_INT &&
          std::fabs(pixels * c->speed_) < 1.0f) {
        pixels /= std::max(std::fabs(c->speed_), MIN_ARROW_SPEED);  // at least one unit
      }
      c->drag_from(c->current_value(), pixels);
    }
    ImDrawList* draw = ImGui::GetWindowDrawList();
    ImU32 colour = ImGui::GetColorU32(
        ImGui::IsItemActive() ? ImGuiCol_ButtonActive
        : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                 : ImGuiCol_Button);
    draw->AddRectFilled(pos, ImVec2(pos.x + size.x, pos.y + size.y), colour);
    ImU32 ink = ImGui::GetColorU32(ImGuiCol_Text);
    float cx = pos.x + size.x * 0.5f, h = size.y;
    draw->AddTriangleFilled(ImVec2(cx, pos.y + 1), ImVec2(cx - 4, pos.y + h * 0.45f),
                            ImVec2(cx + 4, pos.y + h * 0.45f), ink);
    draw->AddTriangleFilled(ImVec2(cx, pos.y + h - 1),
                            ImVec2(cx - 4, pos.y + h * 0.55f),
                            ImVec2(cx + 4, pos.y + h * 0.55f), ink);
  }

  // ------------------------------------------- rotation and translation

  // The ball with three great circles turned by the live matrix, so that
  // the rotation shows; dragging in the square turns the matrix.
  static void rotation(GLUI_Rotation* c) {
    float size = static_cast<float>(GLUI_Rotation::ball_size());
    align_item(GLUI_ALIGN_CENTER, size);
    ImVec2 pos = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton("##ball", ImVec2(size, size));
    ImVec2 mouse = ImGui::GetIO().MousePos;
    float lx = mouse.x - pos.x, ly = mouse.y - pos.y;
    if (ImGui::IsItemActivated()) c->begin_drag(lx, ly);
    bool dragging = ImGui::IsItemActive() || ImGui::IsItemDeactivated();
    if (dragging && (ImGui::GetIO().MouseDelta.x != 0.0f ||
                     ImGui::GetIO().MouseDelta.y != 0.0f)) {
      c->drag_to(lx, ly);
    }
    if (ImGui::IsItemDeactivated()) c->end_drag();

    ImDrawList* draw = ImGui::GetWindowDrawList();
    float r = size * 0.5f;
    ImVec2 centre(pos.x + r, pos.y + r);
    draw->AddCircleFilled(centre, r - 1, ImGui::GetColorU32(ImGuiCol_FrameBg), 32);
    const float* m = c->live_var_;
    const ImU32 front = ImGui::GetColorU32(ImGuiCol_Text);
    const ImU32 back = ImGui::GetColorU32(ImGuiCol_TextDisabled);
    constexpr int STEPS = 36;
    for (int circle = 0; circle < 3; ++circle) {
      ImVec2 prev;
      for (int i = 0; i <= STEPS; ++i) {
        double a = 2.0 * 3.14159265358979 * i / STEPS;
        double p[3] = {0, 0, 0};
        p[(circle + 1) % 3] = std::cos(a);
        p[(circle + 2) % 3] = std::sin(a);
        double q[3];
        for (int row = 0; row < 3; ++row) {
          q[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2];
        }
        ImVec2 pt(centre.x + static_cast<float>(q[0]) * (r - 3),
                  centre.y - static_cast<float>(q[1]) * (r - 3));
        if (i > 0) draw->AddLine(prev, pt, q[2] >= 0 ? front : back, 1.0f);
        prev = pt;
      }
    }
    draw->AddCircle(centre, r - 1, front, 32);
    caption(c->label_);
  }

  static void translation(GLUI_Translation* c) {
    float size = TRANSLATION_PAD_SIZE;
    float top_pad =
        (static_cast<float>(GLUI_Rotation::ball_size()) - size) * 0.5f;
    ImGui::Dummy(ImVec2(0, std::max(0.0f, top_pad - ImGui::GetStyle().ItemSpacing.y)));
    align_item(GLUI_ALIGN_CENTER, size);
    ImVec2 pos = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton("##pad", ImVec2(size, size));
    // The frame that sees the release still carries the last movement.
    if (ImGui::IsItemActive() || ImGui::IsItemDeactivated()) {
      ImVec2 d = ImGui::GetIO().MouseDelta;
      c->drag_by(d.x, -d.y);
    }
    ImDrawList* draw = ImGui::GetWindowDrawList();
    ImVec2 end(pos.x + size, pos.y + size);
    ImU32 fill = ImGui::GetColorU32(ImGui::IsItemActive() ? ImGuiCol_FrameBgActive
                                    : ImGui::IsItemHovered() ? ImGuiCol_FrameBgHovered
                                                             : ImGuiCol_FrameBg);
    draw->AddRectFilled(pos, end, fill, 4.0f);
    ImU32 ink = ImGui::GetColorU32(ImGuiCol_Text);
    float cx = pos.x + size * 0.5f, cy = pos.y + size * 0.5f, a = size * 0.38f;
    bool horizontal = c->type_ == GLUI_TRANSLATION_X || c->type_ == GLUI_TRANSLATION_XY;
    bool vertical = c->type_ != GLUI_TRANSLATION_X;
    if (horizontal) {
      draw->AddLine(ImVec2(cx - a, cy), ImVec2(cx + a, cy), ink, 2.0f);
      draw->AddTriangleFilled(ImVec2(cx + a + 4, cy), ImVec2(cx + a - 4, cy - 5),
                              ImVec2(cx + a - 4, cy + 5), ink);
      draw->AddTriangleFilled(ImVec2(cx - a - 4, cy), ImVec2(cx - a + 4, cy - 5),
                              ImVec2(cx - a + 4, cy + 5), ink);
    }
    if (vertical) {
      draw->AddLine(ImVec2(cx, cy - a), ImVec2(cx, cy + a), ink, 2.0f);
      draw->AddTriangleFilled(ImVec2(cx, cy - a - 4), ImVec2(cx - 5, cy - a + 4),
                              ImVec2(cx + 5, cy - a + 4), ink);
      draw->AddTriangleFilled(ImVec2(cx, cy + a + 4), ImVec2(cx - 5, cy + a - 4),
                              ImVec2(cx + 5, cy + a - 4), ink);
    }
    ImGui::Dummy(ImVec2(0, std::max(0.0f, top_pad - ImGui::GetStyle().ItemSpacing.y)));
    caption(c->label_);
  }

  static void caption(const std::string& label) {
    align_item(GLUI_ALIGN_CENTER, text_width(label));
    ImGui::TextUnformatted(label.c_str());
  }

  // -------------------------------------------------------- containers

  static void rollout(GLUI_Rollout* c) {
    ImGui::SetNextItemOpen(c->open_, ImGuiCond_Always);
    bool open = ImGui::CollapsingHeader(c->label_.c_str());
    if (open != c->open_) c->simulate_user_toggle();
    if (!c->open_) return;
    ImGui::Indent();
    children(c);
    ImGui::Unindent();
  }

  static void panel(GLUI_Panel* c) {
    if (!c->label_.empty()) ImGui::TextUnformatted(c->label_.c_str());
    if (c->panel_type_ == GLUI_PANEL_NONE) {
      children(c);
      return;
    }
    ImVec2 top = ImGui::GetCursorScreenPos();
    ImGui::Indent();
    ImGui::BeginGroup();
    children(c);
    ImGui::EndGroup();
    ImGui::Unindent();
    ImVec2 bottom = ImGui::GetItemRectMax();
    float right = top.x + ImGui::GetContentRegionAvail().x;
    ImGui::GetWindowDrawList()->AddRect(
        ImVec2(top.x, top.y - 1), ImVec2(right, bottom.y + 2),
        ImGui::GetColorU32(ImGuiCol_Border));
    ImGui::Dummy(ImVec2(0, 2));
  }

  // A column control starts a new column of its panel: the children are
  // split at each column into the cells of one table row.
  static void children(GLUI_Panel* p) {
    std::vector<std::vector<GLUI_Control*>> columns(1);
    bool bars = false;
    for (GLUI_Control* child : p->children_) {
      if (auto* column = dynamic_cast<GLUI_Column*>(child)) {
        columns.emplace_back();
        bars = bars || column->draw_bar_;
      } else {
        columns.back().push_back(child);
      }
    }
    if (columns.size() == 1) {
      for (GLUI_Control* child : columns[0]) control(child);
      return;
    }
    ImGuiTableFlags flags = ImGuiTableFlags_SizingStretchSame;
    if (bars) flags |= ImGuiTableFlags_BordersInnerV;
    ImGui::PushID(p);
    if (ImGui::BeginTable("##columns", static_cast<int>(columns.size()), flags)) {
      for (const auto& column : columns) {
        ImGui::TableNextColumn();
        for (GLUI_Control* child : column) control(child);
      }
      ImGui::EndTable();
    }
    ImGui::PopID();
  }

  static void store_rect(GLUI_Control* c, ImVec2 min, ImVec2 max) {
    c->drawn_x_ = static_cast<int>(std::floor(min.x));
    c->drawn_y_ = static_cast<int>(std::floor(min.y));
    c->drawn_w_ = static_cast<int>(std::ceil(max.x - min.x));
    c->drawn_h_ = static_cast<int>(std::ceil(max.y - min.y));
  }

  static void forget_rects(GLUI_Control* c) {
    c->drawn_x_ = c->drawn_y_ = c->drawn_w_ = c->drawn_h_ = 0;
    if (auto* s = dynamic_cast<GLUI_Spinner*>(c)) {
      s->text_area_x_ = s->text_area_y_ = s->text_area_w_ = s->text_area_h_ = 0;
      s->drawn_text_width_ = 0;
    }
    if (auto* p = dynamic_cast<GLUI_Panel*>(c)) {
      for (GLUI_Control* child : p->children_) forget_rects(child);
    }
  }

  static void control(GLUI_Control* c) {
    ImGui::PushID(c);
    bool disabled = !c->self_enabled_;
    if (disabled) ImGui::BeginDisabled();
    if (auto* r = dynamic_cast<GLUI_Rollout*>(c)) {
      if (!r->open_) forget_rects(r);
    }
    ImGui::BeginGroup();
    const std::type_info& kind = typeid(*c);
    if (kind == typeid(GLUI_Spinner)) {
      spinner(static_cast<GLUI_Spinner*>(c));
    } else if (kind == typeid(GLUI_Checkbox)) {
      checkbox(static_cast<GLUI_Checkbox*>(c));
    } else if (kind == typeid(GLUI_RadioGroup)) {
      radio_group(static_cast<GLUI_RadioGroup*>(c));
    } else if (kind == typeid(GLUI_StaticText)) {
      auto* t = static_cast<GLUI_StaticText*>(c);
      t->drawn_text_ = t->text();
      draw_static_text(t);
    } else if (kind == typeid(GLUI_Separator)) {
      draw_separator();
    } else if (kind == typeid(GLUI_Button)) {
      button(static_cast<GLUI_Button*>(c));
    } else if (kind == typeid(GLUI_Rollout)) {
      rollout(static_cast<GLUI_Rollout*>(c));
    } else if (kind == typeid(GLUI_Panel)) {
      panel(static_cast<GLUI_Panel*>(c));
    } else if (kind == typeid(GLUI_Rotation)) {
      rotation(static_cast<GLUI_Rotation*>(c));
    } else if (kind == typeid(GLUI_Translation)) {
      translation(static_cast<GLUI_Translation*>(c));
    }
    ImGui::EndGroup();
    store_rect(c, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    if (disabled) ImGui::EndDisabled();
    ImGui::PopID();
  }
};

void GLUI::Impl::draw_children(GLUI_Panel* panel) {
  GLUI_Painter::children(panel);
}

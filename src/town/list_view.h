// A list on a screen that shows a few rows of a table at a time, one line
// every `step` pixels from `first_baseline`, scrolled a line at a time by two
// arrow buttons (scroll areas 1 and 2 over its area), with one row selected:
// the agent's names and the rental's titles.
#pragma once

#include "gfx/gfx.h"

struct List_layout {
  Box area;
  int lines, first_baseline, step;
};

struct List_view {
  int rows = 0;     // rows of the table
  int top = 1;      // the row on the first line
  int selected = 0; // 0: none
  int selected_y = 0;
};

constexpr int list_baseline(const List_layout& l, int line) {
  return l.first_baseline + l.step * line;
}

// Scroll area 1 moves the area's content up a line, 2 down.
inline void set_list_scroll_areas(const List_layout& l) {
  set_scroll_area(1, l.area.x1, l.area.y1, l.area.x2 + 1, l.area.y2 + 1, -l.step);
  set_scroll_area(2, l.area.x1, l.area.y1, l.area.x2 + 1, l.area.y2 + 1, l.step);
}

// The selected row back in the list's colour, and no selection.
template <typename Draw> void drop_selection(List_view& v, Draw draw_row) {
  if (v.selected != 0)
    draw_row(v.selected, v.selected_y, 1);
  v.selected = 0;
}

// The list one line up (towards row 1, direction -1) or down (1), while it
// can move, with the arrow's pressed look from the slot meanwhile; held,
// about a line every 10 ticks.
template <typename Draw>
void scroll_list(const List_layout& l, List_view& v, const Zone& arrow, int pressed_slot,
                 int direction, Draw draw_row) {
  const bool up = direction < 0;
  save_area(arrow.left, arrow.top, arrow.right - arrow.left, arrow.bottom - arrow.top);
  draw_picture(arrow.left, arrow.top, pressed_slot);
  if (up ? v.top > 1 : v.top < v.rows - (l.lines - 1)) {
    v.top += direction;
    drop_selection(v, draw_row);
    scroll_area(up ? 2 : 1);
    const Box& a = l.area;
    set_colour(0, -1);
    if (up)
      fill_rect(a.x1, a.y1, a.x2, a.y1 + l.step - 1);
    else
      fill_rect(a.x1, a.y2 - l.step + 1, a.x2, a.y2);
    const int line = up ? 0 : l.lines - 1;
    draw_row(v.top + line, list_baseline(l, line), 1);
    delay_ticks(10);
  } else {
    delay_ticks(14);
  }
  restore_area();
}

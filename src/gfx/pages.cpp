// The two drawing pages, the primitives that draw into them, and the copy of
// touched rectangles to the monitor. Everything is clipped to the page.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "state/state.h"

// draw_page receives every primitive; shown_page is the page whose pixels the monitor displays.
Page page1, page2;
Page* draw_page = &page1;
Page* shown_page = &page1;
// Indexed 0 to 10 by set_scroll_area and scroll_area.
Scroll_area scroll_table[11];

namespace {

struct Rect {
  int x, y, w, h;
};

// The part of (x, y, w, h) that lies on the page; w or h 0 when none does.
Rect clip(int x, int y, int w, int h) {
  // Example: x = -5 with w = 10 gives x2 = 5, x = 0 and width 5. A rectangle lying wholly off the
  // page gets width or height 0.
  const int x2 = std::min(x + w, screen_width), y2 = std::min(y + h, screen_height);
  x = std::max(x, 0);
  y = std::max(y, 0);
  return {x, y, std::max(x2 - x, 0), std::max(y2 - y, 0)};
}

// The update rule: what was drawn into the shown page goes to the monitor.
void touched(int x, int y, int w, int h) {
  // Drawing into the hidden page reaches the monitor only when show_page switches to that page.
  if (draw_page == shown_page)
    update_screen(draw_page->pixels, x, y, w, h);
}

void plot(int x, int y) {
  if (x >= 0 && x < screen_width && y >= 0 && y < screen_height)
    draw_page->pixels[y * screen_width + x] = static_cast<uint8_t>(draw_page->colour);
}

void draw_slot(int x, int y, int slot, int masked) {
  // Slots run from 0 to 11; an empty slot draws nothing.
  if (slot < 0 || slot > 11 || picture_table[slot].data == nullptr)
    return;
  const Picture_slot& p = picture_table[slot];
  const int px = x + p.x_offset, py = y + p.y_offset;
  const Rect r = clip(px, py, p.width, p.height);
  for (int row = 0; row < r.h; ++row) {
    // The source row skips the rows and columns clipped off the top and left, r.y - py and r.x -
    // px.
    const uint8_t* src = p.data + size_t(r.y - py + row) * size_t(p.width) + size_t(r.x - px);
    uint8_t* dst = draw_page->pixels + (r.y + row) * screen_width + r.x;
    if (!masked) {
      std::memcpy(dst, src, size_t(r.w));
      continue;
    }
    // Masked drawing treats colour 0 as transparent.
    for (int i = 0; i < r.w; ++i)
      if (src[i] != 0)
        dst[i] = src[i];
  }
  if (r.w > 0 && r.h > 0)
    touched(r.x, r.y, r.w, r.h);
}

} // namespace

int vesa_init() {
  return 1; // the platform's monitor is linear video memory, always present
}

void set_graphics_mode() {
  monitor_graphics_mode();
}

void set_text_mode() {
  monitor_text_mode();
}

void set_up_pages() {
  // Both pages are reset and bound to their pixel and palette buffers, and page1 becomes both the
  // draw page and the shown page.
  page1 = Page{};
  page2 = Page{};
  page1.pixels = page1_pixels;
  page1.palette = page1_palette;
  page2.pixels = page2_pixels;
  page2.palette = page2_palette;
  draw_page = &page1;
  shown_page = &page1;
  std::memset(scroll_table, 0, sizeof scroll_table);
}

void select_page(int n) {
  // Any other number leaves the draw page unchanged.
  if (n == 1)
    draw_page = &page1;
  if (n == 2)
    draw_page = &page2;
}

void show_page(int mode) {
  if (mode >= 1 && mode <= 4) {
    // Modes 1 and 3 show page1, and 2 and 4 page2. Modes 1 and 2 fade over one retrace per step,
    // while 3 and 4 blank the colours and restore them at once. There is no fade when the target
    // is already shown, and any other mode only repaints the cursor.
    Page* target = (mode == 1 || mode == 3) ? &page1 : &page2;
    const int waits = mode <= 2 ? 1 : 0;
    if (shown_page != target) {
      fade_out(waits, 0, 256);
      shown_page = target;
      // The whole page is copied while every colour is black, so the switch is never seen half
      // drawn.
      update_screen(target->pixels, 0, 0, screen_width, screen_height);
      fade_in(waits, 0, 256, nullptr);
    }
  }
  // Force 1 repaints the cursor on the monitor without reading a key.
  poll_input(1);
}

void set_colour(int colour, int back_colour) {
  draw_page->colour = colour;
  if (back_colour != -1)
    draw_page->back_colour = back_colour;
}

void set_text_background(int flag) {
  draw_page->text_background = flag;
}

void put_pixel(int x, int y) {
  plot(x, y);
}

void draw_line(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  // The longer axis steps on every pixel, and the error term d decides when the shorter axis steps
  // too. From (0,0) to (4,2), d starts at 0 and the points plotted are (0,0), (1,1), (2,1), (3,2)
  // and (4,2).
  const bool x_major = dx >= dy;
  const int major = x_major ? dx : dy, minor = x_major ? dy : dx;
  int d = 2 * minor - major;
  int x = x1, y = y1;
  for (int i = 0; i <= major; ++i) {
    plot(x, y);
    if (d < 0) {
      if (x_major)
        x += sx;
      else
        y += sy;
      d += 2 * minor;
    } else {
      x += sx;
      y += sy;
      d += 2 * minor - 2 * major;
    }
  }
  // The monitor gets the line's clipped bounding box.
  const Rect r = clip(std::min(x1, x2), std::min(y1, y2), dx + 1, dy + 1);
  if (r.w > 0 && r.h > 0)
    touched(r.x, r.y, r.w, r.h);
}

void draw_rect(int x1, int y1, int x2, int y2) {
  // Each corner is drawn twice, which changes nothing in a single colour.
  draw_line(x1, y1, x2, y1);
  draw_line(x2, y1, x2, y2);
  draw_line(x2, y2, x1, y2);
  draw_line(x1, y2, x1, y1);
}

void fill_rect(int x1, int y1, int x2, int y2) {
  if (x1 > x2 || y1 > y2)
    return; // reversed corners name no rectangle
  // Corners are inclusive: (10,10) to (19,14) fills 10 by 5 pixels.
  const Rect r = clip(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  uint8_t* first = draw_page->pixels + r.y * screen_width + r.x;
  if (r.w == screen_width) // whole rows lie one after another: one fill
    std::memset(first, draw_page->colour & 0xFF, size_t(r.w) * size_t(r.h));
  else
    for (int row = 0; row < r.h; ++row)
      std::memset(first + row * screen_width, draw_page->colour & 0xFF, size_t(r.w));
  if (r.w > 0 && r.h > 0)
    touched(r.x, r.y, r.w, r.h);
}

void clear_page(int colour) {
  // The whole buffer is filled, and the whole page is then reported as touched.
  std::memset(draw_page->pixels, colour & 0xFF, page_pixels_size);
  touched(0, 0, screen_width, screen_height);
}

int colour_at(const Probe& p) {
  // Reads from the draw page, not from the monitor.
  return draw_page->pixels[p.y * screen_width + p.x];
}

void draw_picture(int x, int y, int slot) {
  draw_slot(x, y, slot, 1);
}

void draw_picture_opaque(int x, int y, int slot) {
  draw_slot(x, y, slot, 0);
}

void save_area(int x, int y, int w, int h) {
  // Slot 0 is freed first so that its old bytes count as free. The saved block holds pixels only,
  // with no palette, and its clipped position is kept in the slot's offsets.
  free_picture(0);
  const Rect r = clip(x, y, w, h);
  const size_t bytes = size_t(r.w) * size_t(r.h);
  if (bytes > free_picture_memory())
    return; // does not fit: nothing saved, restore_area then does nothing
  Picture_slot& s = picture_table[0];
  s = Picture_slot{picture_top, r.x, r.y, r.w, r.h};
  for (int row = 0; row < r.h; ++row)
    std::memcpy(picture_top + size_t(row) * size_t(r.w),
                draw_page->pixels + (r.y + row) * screen_width + r.x, size_t(r.w));
  // The saved block stays on top of picture memory until slot 0 is freed.
  picture_top += bytes;
}

void restore_area() {
  const Picture_slot& s = picture_table[0];
  if (s.data == nullptr)
    return;
  // The area is restored into whichever page is the draw page now, and slot 0 is kept, so the same
  // area can be restored again.
  for (int row = 0; row < s.height; ++row)
    std::memcpy(draw_page->pixels + (s.y_offset + row) * screen_width + s.x_offset,
                s.data + size_t(row) * size_t(s.width), size_t(s.width));
  if (s.width > 0 && s.height > 0)
    touched(s.x_offset, s.y_offset, s.width, s.height);
}

void set_scroll_area(int index, int x1, int y1, int x2, int y2, int step) {
  // Any other index is ignored.
  if (index >= 0 && index <= 10)
    scroll_table[index] = Scroll_area{x1, y1, x2, y2, step};
}

void scroll_area(int index) {
  if (index < 0 || index > 10)
    return;
  const Scroll_area& a = scroll_table[index];
  // Here x2 and y2 are exclusive, unlike in fill_rect.
  const Rect r = clip(a.x1, a.y1, a.x2 - a.x1, a.y2 - a.y1);
  if (r.w <= 0 || r.h <= 0)
    return;
  const int shift = std::abs(a.step);
  uint8_t* top = draw_page->pixels + r.y * screen_width + r.x;
  // A negative step moves the content up by |step| rows, copying from the top down. A positive
  // step moves it down, copying from the bottom up, so no source row is overwritten before it is
  // read. Vacated rows keep their old pixels. Example: h 10 and step 3 move rows 6..0 to rows
  // 9..3.
  if (a.step < 0) {
    for (int row = 0; row + shift < r.h; ++row)
      std::memmove(top + row * screen_width, top + (row + shift) * screen_width, size_t(r.w));
  } else {
    for (int row = r.h - 1 - shift; row >= 0; --row)
      std::memmove(top + (row + shift) * screen_width, top + row * screen_width, size_t(r.w));
  }
  touched(r.x, r.y, r.w, r.h);
}

void update_screen(const uint8_t* pixels, int x, int y, int w, int h) {
  copy_to_video(pixels, x, y, w, h);
  // The copy has just overwritten the cursor on the monitor wherever the two half-open rectangles
  // overlap, so the cursor is painted again.
  if (cursor_x + cursor_width > x && x + w > cursor_x && cursor_y + cursor_height > y &&
      y + h > cursor_y)
    poll_input(1);
}

void copy_to_video(const uint8_t* pixels, int x, int y, int w, int h) {
  const Rect r = clip(x, y, w, h);
  // The same offset indexes both the source and video memory, so pixels must be laid out as a full
  // page.
  const size_t first = size_t(r.y) * screen_width + size_t(r.x);
  if (r.w == screen_width) { // whole rows: one copy
    std::memcpy(video_memory + first, pixels + first, size_t(r.w) * size_t(r.h));
    return;
  }
  for (int row = 0; row < r.h; ++row) {
    const size_t offset = first + size_t(row) * screen_width;
    std::memcpy(video_memory + offset, pixels + offset, size_t(r.w));
  }
}

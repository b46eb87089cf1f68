// Temporary stand-ins while pictures and fonts are being written; removed when they land.
#include "gfx/gfx.h"

__attribute__((weak)) Picture_slot picture_table[12];
__attribute__((weak)) int picture_count = 1;
__attribute__((weak)) void free_picture(int) {}
__attribute__((weak)) void select_font(int) {}
__attribute__((weak)) int text_width(const char*) { return 0; }
__attribute__((weak)) void draw_text(int, int, const char*) {}
__attribute__((weak)) void reset_pictures() {}

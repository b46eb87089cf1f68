// Mouse state written by the driver's callback.
#include "gfx/gfx.h"

volatile int mouse_x = 0;
volatile int mouse_y = 0;
volatile int mouse_buttons = 0;

void mouse_callback(int buttons, int x, int y) {
  mouse_buttons = buttons & 3;
  mouse_x = x / 8;
  mouse_y = y;
}

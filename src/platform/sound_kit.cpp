// The sound kit's five calls. This kit has no synthesizer yet: it keeps what
// it was told and plays nothing, so the game runs silent.
#include "platform/platform.h"

namespace {
int kit_state = 0;
}

int kit_initialise(uint8_t*, int, int) {
  kit_state = 0;
  return 1;
}

void kit_install_timer(int) {}

void kit_play(uint8_t*, int mode) {
  kit_state = mode;
}

void kit_restore_timer() {}

void kit_shut_down() {
  kit_state = 0;
}

int kit_mode() {
  return kit_state;
}

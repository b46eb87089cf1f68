// The daily statistics screen at midnight: the day's shows hall by hall and slot by slot.
#include "boxoffice/boxoffice.h"

// The screen itself (TAG_STAT.PCX with the figures) is not drawn yet; its bookkeeping,
// settling the day's shows, is what the midnight relies on.
void daily_statistics() {
  settle_shows();
}

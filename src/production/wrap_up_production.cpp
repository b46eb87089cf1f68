// The wrap-up of a finished shoot.
#include "production/production.h"

// Not built yet: filing the film, the last bills and the cost statement come with the
// studio's production screens. Until then the last shooting day passes without it.
void wrap_up_production() {}

// The weekly charts screen at the end of the weekly run.
#include "boxoffice/boxoffice.h"

// The screen (CHARTS.PCX with places 1..10) is not drawn yet: the weekly run has already
// put this week's charts into charts_table and scored them.
void weekly_charts() {}

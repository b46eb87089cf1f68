// The program's icon for desktop launchers, drawn by the data builder.
#pragma once

#include <string>

// The sizes a desktop's icon theme looks for (pixels, square).
constexpr int icon_sizes[] = {16, 32, 48, 64, 128, 256};

// Writes dir + "filmfabrik-SIZE.png" for every size; 1 done.
int write_icons(const std::string& dir);

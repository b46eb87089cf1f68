// The hall view, SAAL01.PCX: the cinema screen the films are shown on and the
// caption strip above it. The hall view and the data builder's picture both
// take them from here. The view answers any click, so it has no zones.
#pragma once

#include "gfx/gfx.h"

// The cinema screen, black while a hall's picture fades in. A rented film's
// picture (320 x 200) fills it from its left edge; a set picture (the studio's
// own films, and the default set of a genre) stands 10 pixels further right.
constexpr Box cinema_screen = {158, 71, 477, 270};
constexpr int rented_picture_x = cinema_screen.x1, set_picture_x = cinema_screen.x1 + 10;

// The caption strip: saved once and put back before each hall's three lines,
// which are centred in font 0 with a black outline.
constexpr Box caption_strip = {0, 0, 639, 69};
constexpr int caption_centre = 320;
constexpr int hall_baseline = 25;   // "Kino %d", white
constexpr int title_baseline = 45;  // the film, yellow
constexpr int report_baseline = 65; // the visitors of the running show, yellow

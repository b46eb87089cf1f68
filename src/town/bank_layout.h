// The bank, BANK01.PCX: the clerk's four lines and the player's two answers.
// The bank screen and the data builder's picture both take them from here.
#pragma once

#include "gfx/gfx.h"

// The two answers, in the order the screen tests them. Each lies inside its
// box, which the screen fills and frames for every dialogue.
enum Bank_zone { bank_answer_1, bank_answer_2, bank_zone_count };
constexpr Zone bank_zones[bank_zone_count] = {{211, 114, 620, 132}, {211, 144, 620, 162}};
constexpr Box answer_boxes[bank_zone_count] = {{211, 114, 619, 131}, {211, 144, 619, 161}};
constexpr Box answer_frames[bank_zone_count] = {{210, 113, 620, 132}, {210, 143, 620, 162}};
constexpr int answer_baselines[bank_zone_count] = {126, 156};

// The clerk's area: four lines in font 1, white with a black shadow.
constexpr Box clerk_area = {211, 56, 619, 112};
constexpr int clerk_baselines[4] = {67, 81, 95, 109};
constexpr int dialogue_x = 285; // where the lines and the answers begin

// The fill colours are the picture's own at the top-left corners.
constexpr Probe clerk_colour_probe = {clerk_area.x1, clerk_area.y1};
constexpr Probe answer_colour_probe = {answer_boxes[0].x1, answer_boxes[0].y1};

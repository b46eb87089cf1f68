// The shared interface palette: chosen once for every background, button,
// panel and pop-up of the game.
#include <array>
#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

struct Rgb {
  int r, g, b; // 8-bit
};

// Each ramp runs through its control colours, dark to light, in equal steps.
struct Ramp {
  int first, steps;
  std::array<Rgb, 6> stops;
  int stop_count;
};

const Ramp ramps[] = {
    // Neutral greys between the interface greys (0, 16, 32, 47, 63 in 6 bits).
    {grey_ramp, grey_steps, {{{16, 16, 16}, {240, 240, 240}}}, 2},
    // Warm wood: panels, furniture, frames.
    {wood_ramp,
     wood_steps,
     {{{34, 18, 10}, {88, 48, 24}, {146, 88, 44}, {198, 142, 88}, {236, 204, 156}}},
     5},
    // Brass and gold: trims, signs, the lettering of the titles.
    {brass_ramp,
     brass_steps,
     {{{52, 36, 8}, {128, 94, 26}, {200, 158, 50}, {240, 210, 110}, {255, 244, 200}}},
     5},
    // Cinema red: curtains, seats, the marquee.
    {red_ramp,
     red_steps,
     {{{40, 4, 10}, {104, 10, 20}, {176, 20, 26}, {228, 62, 50}, {248, 150, 128}}},
     5},
    // Sky, from night to a pale day.
    {sky_ramp,
     sky_steps,
     {{{10, 14, 44}, {26, 46, 102}, {52, 96, 170}, {112, 162, 222}, {196, 224, 248}}},
     5},
    // Steel, glass and shadows.
    {steel_ramp,
     steel_steps,
     {{{20, 24, 34}, {56, 66, 82}, {102, 116, 132}, {162, 176, 188}, {218, 226, 232}}},
     5},
    {skin_ramp, skin_steps, {{{84, 46, 30}, {152, 96, 64}, {212, 152, 116}, {248, 214, 186}}}, 4},
    {green_ramp,
     green_steps,
     {{{10, 30, 16}, {30, 70, 28}, {72, 122, 38}, {142, 172, 62}, {204, 218, 124}}},
     5},
};

// orange, amber, violet_dark, violet, teal, teal_light, cream, warm_white, pink, pale_yellow
const Rgb accents[10] = {{244, 128, 20}, {255, 186, 60}, {70, 30, 100},   {140, 92, 190},
                         {20, 100, 110}, {92, 190, 180}, {250, 236, 200}, {255, 250, 236},
                         {244, 92, 150}, {255, 250, 150}};

int six_bits(double v) {
  return static_cast<int>(std::lround(v * 63.0 / 255.0));
}

std::array<uint8_t, 768> make_palette() {
  std::array<uint8_t, 768> p{};
  set_interface_colours(p.data());
  for (const Ramp& ramp : ramps) {
    const int segments = ramp.stop_count - 1;
    for (int k = 0; k < ramp.steps; ++k) {
      const double t = double(k) * segments / (ramp.steps - 1);
      const int s = t >= segments ? segments - 1 : static_cast<int>(t);
      const double f = t - s;
      const Rgb& a = ramp.stops[size_t(s)];
      const Rgb& b = ramp.stops[size_t(s + 1)];
      uint8_t* e = &p[size_t(3 * (ramp.first + k))];
      e[0] = uint8_t(six_bits(a.r + (b.r - a.r) * f));
      e[1] = uint8_t(six_bits(a.g + (b.g - a.g) * f));
      e[2] = uint8_t(six_bits(a.b + (b.b - a.b) * f));
    }
  }
  for (int k = 0; k < 10; ++k) {
    uint8_t* e = &p[size_t(3 * (orange + k))];
    e[0] = uint8_t(six_bits(accents[k].r));
    e[1] = uint8_t(six_bits(accents[k].g));
    e[2] = uint8_t(six_bits(accents[k].b));
  }
  return p;
}

const std::array<uint8_t, 768> the_interface_palette = make_palette();

} // namespace

const uint8_t* interface_palette() {
  return the_interface_palette.data();
}

void shown_colour(const uint8_t* palette, int entry, uint8_t* rgb) {
  for (int c = 0; c < 3; ++c) {
    const int v = palette[3 * entry + c] & 63;
    rgb[c] = uint8_t(v << 2 | v >> 4);
  }
}

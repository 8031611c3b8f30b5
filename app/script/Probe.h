#pragma once
// Pixel probes of a script's screenshot: a NAME.probe file beside the script lists
// canvas points with the colour expected there.
//
//   X Y RRGGBB [TOL]
//
// X, Y in design pixels (720 x 1280) from the top left, as in the PNG; the colour in hex
// (a leading '#' is allowed); TOL the largest difference allowed in each of red, green
// and blue (default 24). Blank lines and lines starting with '#' are skipped.

#include <string>
#include <string_view>
#include <vector>

#include "app/script/Script.h"

namespace platform {
struct Texture;
}

namespace script {

struct Probe {
    int line = 0;
    int x = 0, y = 0;
    int r = 0, g = 0, b = 0;
    int tolerance = 24;
};

constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 1280;

// Reads a probe file; false with the bad line in *error.
bool ParseProbes(std::string_view text, std::vector<Probe>& out, ParseError* error);

// The probes that do not hold on the frame, one message each. The frame may be any size
// of the design aspect (a window's); points scale to it.
std::vector<std::string> CheckProbes(const std::vector<Probe>& probes, const platform::Texture& frame);

}  // namespace script

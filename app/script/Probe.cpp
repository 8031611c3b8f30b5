/*
 * Turns probe text into checks on a screenshot. ParseProbes splits the text into lines and hands
 * the ones with content to ParseProbeLine, which fills a Probe or gives the reason it cannot;
 * CheckProbes later holds the parsed probes against a frame. Parsing stops at the first bad line,
 * while checking goes on past a failed probe so that one run shows them all.
 */
#include "app/script/Probe.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/render/Texture.h"

namespace script {
namespace {

// from_chars stops at the first character it cannot use, so the end test is what refuses "12x"; a
// number too large for int comes back as an error in ec.
bool WholeNumber(const std::string& t, int& out, int base = 10) {
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out, base);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size();
}

bool ParseProbeLine(const std::string& line, Probe& p, std::string* why) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() < 3 || words.size() > 4) {
        *why = "want X Y RRGGBB [TOL]";
        return false;
    }
    if (!WholeNumber(words[0], p.x) || !WholeNumber(words[1], p.y) || p.x < 0 || p.y < 0 ||
        p.x >= kDesignWidth || p.y >= kDesignHeight) {
        *why = fmt::format("bad point '{} {}' (0..{} and 0..{})", words[0], words[1],
                           kDesignWidth - 1, kDesignHeight - 1);
        return false;
    }
    std::string hex = words[2];
    if (!hex.empty() && hex.front() == '#') hex.erase(0, 1);
    int rgb = 0;
    // The digit test is needed beside the parse: "-12345" also has six characters, and from_chars
    // would take it as a negative number.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos ||
        !WholeNumber(hex, rgb, 16)) {
        *why = "bad colour '" + words[2] + "' (RRGGBB in hex)";
        return false;
    }
    // "FF8000" parses to 0xFF8000 and splits into r 255, g 128, b 0.
    p.r = (rgb >> 16) & 0xFF;
    p.g = (rgb >> 8) & 0xFF;
    p.b = rgb & 0xFF;
    if (words.size() == 4 && (!WholeNumber(words[3], p.tolerance) || p.tolerance < 0 || p.tolerance > 255)) {
        *why = "bad tolerance '" + words[3] + "' (0..255)";
        return false;
    }
    return true;
}

}  // namespace

bool ParseProbes(std::string_view text, std::vector<Probe>& out, ParseError* error) {
    out.clear();
    std::istringstream in{std::string(text)};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the reported number is the line's place in the
        // file.
        ++lineNo;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        Probe p;
        p.line = lineNo;
        std::string why;
        if (!ParseProbeLine(line, p, &why)) {
            if (error) *error = ParseError{lineNo, why};
            // A bad line empties the list, so a caller gets the whole file or nothing.
            out.clear();
            return false;
        }
        out.push_back(p);
    }
    return true;
}

std::vector<std::string> CheckProbes(const std::vector<Probe>& probes, const platform::Texture& frame) {
    std::vector<std::string> failures;
    const double scale = static_cast<double>(frame.width) / kDesignWidth;
    for (const Probe& p : probes) {
        // Scales the pixel's centre, not its corner: on a frame 360 wide the scale is 0.5, and x
        // 719 gives 719.5 * 0.5 = 359.75, so column 359, the last one.
        const int x = static_cast<int>(std::floor((p.x + 0.5) * scale));
        const int y = static_cast<int>(std::floor((p.y + 0.5) * scale));
        // The scale comes from the width alone, so a frame shorter than the design aspect can put
        // y past its end; an empty frame fails here before a pixel is read.
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) {
            failures.push_back(fmt::format("probe line {}: point {} {} lies outside the {}x{} frame",
                                           p.line, p.x, p.y, frame.width, frame.height));
            continue;
        }
        const uint8_t* px = &frame.pixels[(static_cast<std::size_t>(y) * frame.width + x) * 4];
        const int dr = std::abs(px[0] - p.r), dg = std::abs(px[1] - p.g), db = std::abs(px[2] - p.b);
        // The limit is inclusive and per channel: with tolerance 24 a difference of 24 passes and
        // 25 fails.
        if (dr > p.tolerance || dg > p.tolerance || db > p.tolerance)
            failures.push_back(fmt::format(
                "probe line {}: at {} {} want {:02x}{:02x}{:02x} (within {}), found {:02x}{:02x}{:02x}",
                p.line, p.x, p.y, p.r, p.g, p.b, p.tolerance, px[0], px[1], px[2]));
    }
    return failures;
}

}  // namespace script

/*
 * Turns marked-up UTF-8 text into a flat list of characters, line breaks and sprites, each
 * carrying its own colour and size. The parser walks the text once: a recognised tag changes a
 * stack or adds a sprite, and what is not recognised is decoded as ordinary characters. Colours
 * and sizes have separate stacks whose tops are stamped on each new element, so the two kinds may
 * overlap without nesting, and an unclosed tag lasts to the end.
 */
#include "platform/ui/TextMarkup.h"

#include <charconv>
#include <string>

namespace platform {

namespace {

// Above any entry a label's sprite set holds.
constexpr float kMaxSprite = 65536.0f;

// Needs i below s.size() and moves it forward by at least one byte, which guarantees that the
// caller's loop ends. The bytes E4 B8 AD build up 4, then 0x138, then 0x4E2D.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + len > s.size()) {
        i = s.size();
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Resumes at the byte that broke the sequence, so C3 41 yields U+FFFD and then a
            // readable A.
            i += k;
            return 0xFFFD;
        }
        cp = cp << 6 | (b & 0x3F);
    }
    i += len;
    return cp;
}

bool ParseNumber(std::string_view v, float& out) {
    // strtof needs a terminated string, which a string_view does not promise. The test of end
    // refuses trailing text, as in 12px.
    std::string s(v);
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

bool IsTagName(std::string_view n) {
    if (n.empty()) return false;
    for (char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            return false;
    return true;
}

}  // namespace

bool IsBreakAnywhere(char32_t c) {
    // Mostly CJK ideographs, kana, Hangul syllables and full-width forms, which are commonly
    // wrapped between characters and not just at spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<TextElement> ParseTextMarkup(std::string_view text, bool tags, bool sprites) {
    std::vector<TextElement> out;
    std::vector<Color> colors;
    std::vector<float> sizes;
    auto push = [&](TextElement e) {
        if (!colors.empty()) e.color = colors.back();
        if (!sizes.empty()) e.size = sizes.back();
        out.push_back(e);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (tags && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view body = text.substr(i + 1, close - i - 1);
                bool consumed = false;
                if (!body.empty() && body.front() == '/') {
                    const std::string_view name = body.substr(1);
                    if (IsTagName(name)) {
                        // Known or not, a closing tag is never shown.
                        if (name == "color" && !colors.empty()) colors.pop_back();
                        if (name == "size" && !sizes.empty()) sizes.pop_back();
                        consumed = true;
                    }
                } else if (const std::size_t eq = body.find('='); eq != std::string_view::npos) {
                    const std::string_view name = body.substr(0, eq);
                    std::string_view value = body.substr(eq + 1);
                    // The length test keeps a lone quote from matching itself, which would make
                    // size() - 2 wrap around.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    float number = 0;
                    if (name == "color") {
                        // The leading # is required, so a colour written as a word such as red
                        // leaves the tag visible as text.
                        if (auto c = Color::FromHex(value);
                            c && !value.empty() && value[0] == '#') {
                            colors.push_back(*c);
                            consumed = true;
                        }
                    } else if (name == "size") {
                        if (ParseNumber(value, number) && number > 0) {
                            sizes.push_back(number);
                            consumed = true;
                        }
                    } else if (name == "sprite" && sprites) {
                        // Bounded before the cast: a larger number is no entry of a sprite
                        // set and would overflow it.
                        if (ParseNumber(value, number) && number >= 0 && number < kMaxSprite &&
                            number == static_cast<float>(static_cast<int>(number))) {
                            TextElement e;
                            e.kind = TextElement::Kind::Sprite;
                            e.sprite = static_cast<int>(number);
                            push(e);
                            consumed = true;
                        }
                    }
                }
                if (consumed) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unused tag gives up only its opening bracket here, and the scan goes on right behind
        // it, so a valid tag that starts further on, before the same closing bracket, still
        // counts.
        const char32_t cp = DecodeUtf8(text, i);
        // Dropped so that a \r\n pair makes one line break.
        if (cp == '\r') continue;
        TextElement e;
        if (cp == '\n') {
            e.kind = TextElement::Kind::LineBreak;
        } else {
            e.codepoint = cp;
        }
        push(e);
    }
    return out;
}

}  // namespace platform

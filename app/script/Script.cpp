/*
 * Parses a play script into a list of commands. ParseScript takes the text line by line, lets
 * stage comments set the stage for the commands after them, and gives the other lines to
 * ParseLine. That splits the line into tokens, finds the command's row in kShapes, checks the
 * argument count against it and fills the Command in a fixed order: paths, seconds, words. The
 * first error ends the parse and leaves an empty script.
 */
#include "app/script/Script.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace script {
namespace {

struct Token {
    std::string text;
    // For a quoted token this lies past the closing quote. ParseLine uses it to cut out the raw
    // rest of a line.
    std::size_t end = 0;  // offset just past the token in its line
};

bool IsBlank(char c) {
    // Counting '\r' as a blank lets files with CRLF line ends parse the same.
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line at blanks; "..." keeps blanks inside one token.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string* why) {
    out.clear();
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) return true;
        Token t;
        // A quote counts just at the start of a token: "a b" in quotes is one token, while a quote
        // inside a word is an ordinary character. An empty pair of quotes gives an empty token,
        // which is how an empty value can be written.
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                *why = "a quote without its closing quote";
                return false;
            }
            t.text = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            const std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i])) ++i;
            t.text = std::string(line.substr(start, i - start));
        }
        t.end = i;
        out.push_back(std::move(t));
    }
}

std::optional<double> Seconds(const std::string& text) {
    double v = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars accepts "inf" and "nan", hence the finite test; the end test refuses a unit, as
    // in "2s".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) ||
        v < 0.0)
        return std::nullopt;
    return v;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// "# stage N ...": the stage number, else nothing (an ordinary comment).
std::optional<int> StageMark(std::string_view comment) {
    std::vector<Token> tokens;
    std::string why;
    // A failed split, such as an unclosed quote in a comment, just means that this is no stage
    // mark; it is not a script error.
    if (!Tokenize(comment, tokens, &why) || tokens.size() < 2 || tokens[0].text != "stage")
        return std::nullopt;
    int n = 0;
    const std::string& t = tokens[1].text;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // "# stage 3 the shop" gives 3, but "# stage 3: shop" is an ordinary comment, as "3:" is not a
    // whole number. Marks start at 1, which leaves 0 for commands before the first mark.
    if (ec != std::errc() || end != t.data() + t.size() || n < 1) return std::nullopt;
    return n;
}

// The argument pattern of one command. ParseLine reads the arguments in the order of these fields,
// so a row cannot place a duration before a path.
struct Shape {
    const char* word;
    Op op;
    int paths;        // leading path arguments
    bool seconds;     // then a duration
    bool optionalSeconds;
    int words;        // then plain words (name, key, value)
    bool restIsText;  // the last word is the rest of the line
};

// A new command needs a row here and, if it takes plain words, a case in ParseLine's switch and a
// name for them in Usage.
constexpr Shape kShapes[] = {
    {"tap", Op::Tap, 1, false, false, 0, false},
    {"drag", Op::Drag, 2, true, false, 0, false},
    {"hold", Op::Hold, 1, true, false, 0, false},
    {"wait", Op::Wait, 0, true, false, 0, false},
    {"until", Op::Until, 1, true, true, 0, false},
    {"guide", Op::Guide, 0, false, false, 0, false},
    {"shot", Op::Shot, 0, false, false, 1, false},
    {"expect-text", Op::ExpectText, 1, false, false, 1, true},
    {"expect-pref", Op::ExpectPref, 0, false, false, 2, false},
    {"expect-save", Op::ExpectSave, 0, false, false, 1, false},
};

std::string Usage(const Shape& s) {
    std::string u = s.word;
    for (int i = 0; i < s.paths; ++i) u += " PATH";
    if (s.seconds) u += s.optionalSeconds ? " [SECONDS]" : " SECONDS";
    if (s.op == Op::Shot) u += " NAME";
    if (s.op == Op::ExpectText) u += " TEXT";
    if (s.op == Op::ExpectPref) u += " KEY VALUE";
    if (s.op == Op::ExpectSave) u += " FILE";
    return u;
}

// The line must hold at least one token, since tokens[0] is read without a test; ParseScript
// ensures this by skipping blank lines.
bool ParseLine(std::string_view line, Command& c, std::string* why) {
    std::vector<Token> tokens;
    if (!Tokenize(line, tokens, why)) return false;
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
        if (tokens[0].text == s.word) shape = &s;
    if (!shape) {
        *why = "unknown command '" + tokens[0].text + "'";
        return false;
    }
    c.op = shape->op;
    const std::size_t args = tokens.size() - 1;
    // The bools count as 0 or 1: drag needs and allows 2 + 1 = 3 arguments, until needs 1 and
    // allows 2. Passing the lower bound guarantees that the paths, a required duration and the
    // words exist when they are indexed below.
    const std::size_t need = shape->paths + (shape->seconds && !shape->optionalSeconds) + shape->words;
    const std::size_t most = shape->paths + shape->seconds + shape->words;
    if (args < need) {
        *why = "missing argument (" + Usage(*shape) + ")";
        return false;
    }
    if (args > most && !shape->restIsText) {
        *why = "too many arguments (" + Usage(*shape) + ")";
        return false;
    }
    // Index of the next unread token, starting past the command word; each part below moves it on.
    std::size_t k = 1;
    for (int i = 0; i < shape->paths; ++i, ++k) {
        std::vector<PathPiece> path;
        std::string pathWhy;
        if (!ParsePath(tokens[k].text, path, &pathWhy)) {
            *why = "bad path '" + tokens[k].text + "': " + pathWhy;
            return false;
        }
        c.paths.push_back(std::move(path));
        c.pathTexts.push_back(tokens[k].text);
    }
    // The size test matters for the optional duration. hasSeconds stays unset when until falls
    // back to its default, so a written time can be told from the default one.
    if (shape->seconds && k < tokens.size()) {
        const std::optional<double> s = Seconds(tokens[k].text);
        if (!s) {
            *why = "bad number of seconds '" + tokens[k].text + "' (0 or more)";
            return false;
        }
        c.seconds = *s;
        c.hasSeconds = true;
        ++k;
    } else if (c.op == Op::Until) {
        c.seconds = kDefaultUntilSeconds;
    }
    switch (c.op) {
        case Op::Shot:
        case Op::ExpectSave:
            c.name = tokens[k].text;
            if (!IsPlainName(c.name)) {
                *why = "bad name '" + c.name + "' (letters, digits, '_', '-' and '.' only)";
                return false;
            }
            break;
        case Op::ExpectText: {
            // The rest of the line, unless it is one quoted token.
            const std::string_view rest = Trim(line.substr(tokens[k - 1].end));
            c.value = tokens.size() == k + 1 ? tokens[k].text : std::string(rest);
            break;
        }
        case Op::ExpectPref:
            c.name = tokens[k].text;
            c.value = tokens[k + 1].text;
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

bool IsPlainName(std::string_view name) {
    // Refusing a leading '.' rules out "." and "..", and the character list below has no slash, so
    // an accepted name cannot lead into another folder.
    if (name.empty() || name.front() == '.') return false;
    for (const char ch : name) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.';
        if (!ok) return false;
    }
    return true;
}

bool ParseScript(std::string_view text, Script& out, ParseError* error) {
    out = Script{};
    int lineNo = 0;
    int stage = 0;
    // The second condition gives empty text one pass, which ends at the blank line test and yields
    // a valid script without commands.
    while (!text.empty() || lineNo == 0) {
        ++lineNo;
        const std::size_t nl = text.find('\n');
        const std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        const std::string_view line = Trim(raw);
        if (line.empty()) {
            if (text.empty()) break;
            continue;
        }
        if (line.front() == '#') {
            if (const std::optional<int> n = StageMark(line.substr(1))) {
                // Holds for the commands that follow until the next mark. The list keeps the marks
                // in file order, repeats included.
                stage = *n;
                out.stages.push_back(*n);
            }
            continue;
        }
        Command c;
        c.line = lineNo;
        c.source = std::string(line);
        c.stage = stage;
        std::string why;
        if (!ParseLine(line, c, &why)) {
            if (error) *error = ParseError{lineNo, why};
            // Drops the commands already read, so a caller cannot play the first half of a broken
            // script.
            out = Script{};
            return false;
        }
        out.commands.push_back(std::move(c));
    }
    return true;
}

}  // namespace script

#pragma once
// The play script of `cardgame --script`: one command a line, read into typed commands
// once so the runner never looks at text again.
//
//   tap PATH                  press and release at the centre of the object's rectangle
//   drag PATH PATH SECONDS    press on the first, move to the second over the time, release
//   hold PATH SECONDS         press, keep it down, release
//   wait SECONDS
//   until PATH [SECONDS]      until the object exists, is active and not fake-hidden
//   guide                     when a guide overlay is up, tap its target
//   shot NAME                 screenshot NAME.png, then the pixel probes of NAME.probe
//   expect-text PATH TEXT     the object's label reads TEXT (the rest of the line)
//   expect-pref KEY VALUE
//   expect-save FILE          the user folder's FILE was written since the last check
//
// Blank lines and lines starting with '#' are skipped; a comment "# stage N" starts
// stage N of the script (the runner times each stage). A token with blanks is written in
// double quotes.

#include <string>
#include <string_view>
#include <vector>

#include "app/script/ScenePath.h"

namespace script {

enum class Op { Tap, Drag, Hold, Wait, Until, Guide, Shot, ExpectText, ExpectPref, ExpectSave };

struct Command {
    Op op = Op::Wait;
    int line = 0;        // 1-based line number in the file
    std::string source;  // the line as written, for messages
    int stage = 0;       // the stage mark above it; 0 before the first mark
    std::vector<std::vector<PathPiece>> paths;
    std::vector<std::string> pathTexts;  // the paths as written
    double seconds = 0.0;
    bool hasSeconds = false;
    std::string name;   // shot name, preference key or save file
    std::string value;  // expected text or preference value
};

struct Script {
    std::vector<Command> commands;
    std::vector<int> stages;  // stage numbers in the order their marks appear
};

struct ParseError {
    int line = 0;
    std::string message;
};

// Default timeout of `until`, in seconds.
constexpr double kDefaultUntilSeconds = 30.0;

// Reads a whole script; false with the first bad line's number and reason in *error.
bool ParseScript(std::string_view text, Script& out, ParseError* error);

// Whether a name is a plain file name piece: letters, digits, '_', '-' and '.' (not
// starting with '.'), so a script cannot point a screenshot or check outside its folder.
bool IsPlainName(std::string_view name);

}  // namespace script

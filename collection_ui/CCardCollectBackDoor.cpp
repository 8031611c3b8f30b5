/*
 * Checks the typed direction string against an access code and, on a match, switches the debug
 * tools on. CheckAtClose passes CMain's string to Matches, which reads the code through
 * AccessCode, where a test code takes precedence over the built one.
 */
#include "collection_ui/CCardCollectBackDoor.h"

#include <optional>

#include "BuildSettings.h"
#include "core/CMain.h"

namespace CCardCollectBackDoor {

namespace {

// The optional keeps "no test code" apart from a test code that is empty.
std::optional<std::string>& TestCode() {
    static std::optional<std::string> code;
    return code;
}

const std::string& AccessCode() {
    static const std::string built = buildsettings::kDebugAccessCode;
    const std::optional<std::string>& test = TestCode();
    return test ? *test : built;
}

// Twelve directions and nothing else.
bool WellFormed(const std::string& code) {
    // A direction takes several bytes in UTF-8, so at advances by its whole length and directions
    // are counted, not bytes.
    std::size_t at = 0;
    int count = 0;
    while (at < code.size()) {
        bool found = false;
        for (const char* d : kDirections) {
            const std::string dir(d);
            if (code.compare(at, dir.size(), dir) == 0) {
                at += dir.size();
                found = true;
                break;
            }
        }
        if (!found) return false;
        ++count;
    }
    return count == kCodeLength;
}

}  // namespace

bool Matches(const std::string& entered) {
    const std::string& code = AccessCode();
    return !code.empty() && WellFormed(code) && entered == code;
}

bool CheckAtClose() {
    if (!Matches(CMain::backDoor)) return false;
    CMain::backDoorOpen = true;
    // The flag is already set by now, so a match counts even without a main object or canvas.
    if (CMain* main = CMain::GetInstance())
        if (platform::Object* canvas = main->debugCanvas.Get()) canvas->SetActive(true);
    return true;
}

void SetAccessCodeForTest(const std::string& code) {
    TestCode() = code;
}

void ResetAccessCodeForTest() {
    TestCode().reset();
}

}  // namespace CCardCollectBackDoor

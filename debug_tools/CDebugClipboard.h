#pragma once
// Where the debug tools' copy fields go: the system clipboard while a window is open,
// and always a file in the user folder, so a headless run leaves the text to read.

#include <string>

namespace CDebugClipboard {

constexpr const char* kFileName = "debug_copy.txt";

// Hands text to the clipboard (window only) and writes it to kFileName.
void Put(const std::string& text);

}  // namespace CDebugClipboard

/*
 * Sends a text to two places independently: having no window skips only the clipboard, and a
 * failed file write is logged, not reported to the caller.
 */
#include "debug_tools/CDebugClipboard.h"

#include "core/CDebug.h"
#include "platform/storage/DataFolder.h"
#include "platform/window/Window.h"

namespace CDebugClipboard {

void Put(const std::string& text) {
    if (platform::Window::Current()) platform::Window::SetClipboardText(text);
    if (!platform::DataFolder::WriteAll(kFileName, text))
        CDebug::LogFormat("复制内容无法写入 {0}", kFileName);
}

}  // namespace CDebugClipboard

/*
 * Passes layout requests on to stored callbacks after a one-time set-up step. Nothing here assigns
 * those callbacks, so each request tests its own first: calling an empty std::function would
 * throw.
 */
#include "debug_tools/LayoutUtility.h"

#include "core/CDebug.h"

LayoutUtility::EditorOp LayoutUtility::_miLoadWindowLayout;
LayoutUtility::EditorOp LayoutUtility::_miSaveWindowLayout;
std::function<void()> LayoutUtility::_miReloadWindowLayoutMenu;
bool LayoutUtility::_setUp = false;
bool LayoutUtility::_available = false;
std::string LayoutUtility::_layoutsPath;

void LayoutUtility::EnsureSetUp() {
    if (_setUp) return;
    // Set before logging, so later calls return early and the message appears once.
    _setUp = true;
    CDebug::Log("LayoutUtility() is Called.");
    // Without the editor's layout operations the utility stays unavailable.
}

bool LayoutUtility::IsAvailable() {
    // Asking for availability also runs the set-up, so it can be the call that writes the set-up
    // message.
    EnsureSetUp();
    return _available;
}

std::string LayoutUtility::LayoutsPath() {
    EnsureSetUp();
    return _layoutsPath;
}

void LayoutUtility::SaveLayoutToAsset(const std::string& assetPath) {
    // The path is handed on as given: no directory is joined to it.
    SaveLayout(assetPath);
}

void LayoutUtility::SaveLayout(const std::string& path) {
    EnsureSetUp();
    if (!_miSaveWindowLayout) {
        CDebug::Log("_miSaveWindowLayout is NULL");
        return;
    }
    _miSaveWindowLayout(path);
}

void LayoutUtility::LoadLayoutFromAsset(const std::string& assetPath) {
    EnsureSetUp();
    if (!_miLoadWindowLayout) {
        CDebug::LogError("_miLoadWindowLayout is null");
        return;
    }
    CDebug::LogFormat("LoadLayoutFromAsset {0}", assetPath);
    _miLoadWindowLayout(assetPath);
}

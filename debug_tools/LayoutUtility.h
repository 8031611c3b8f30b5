#pragma once
// LayoutUtility: the editor's window-layout helper. The game runs without an editor, so
// nothing is looked up or invoked by name and no outside path is built: IsAvailable is
// false and every operation only logs. No part of the game calls it.

#include <functional>
#include <string>

class LayoutUtility {
public:
    static bool IsAvailable();
    static std::string LayoutsPath();
    static void SaveLayoutToAsset(const std::string& assetPath);
    static void SaveLayout(const std::string& path);
    static void LoadLayoutFromAsset(const std::string& assetPath);

private:
    // First use: logs once that the utility was set up; there is no editor to find.
    static void EnsureSetUp();
    // The editor's layout operations; never found, so always empty.
    using EditorOp = std::function<void(const std::string&)>;
    static EditorOp _miLoadWindowLayout;
    static EditorOp _miSaveWindowLayout;
    static std::function<void()> _miReloadWindowLayoutMenu;
    static bool _setUp;
    static bool _available;
    static std::string _layoutsPath;
};

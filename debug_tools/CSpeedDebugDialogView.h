#pragma once
// The console's Dear ImGui view, drawn beside it in a window: the running batch's score
// entries as a table and as a bar plot of win shares. It only reads; the console's texts
// stay as they are. Headless the view is registered but never drawn.

#include <functional>
#include <string>
#include <vector>

// One score entry of a batch run: the stage label, wins and battles fought.
struct CSpeedDebugScoreEntry {
    std::string label;
    int wins = 0;
    int battles = 0;
    bool operator==(const CSpeedDebugScoreEntry&) const = default;
};

// A run that has score entries to show (the batch runner).
class CSpeedDebugScoreSource {
public:
    virtual ~CSpeedDebugScoreSource() = default;
    virtual std::vector<CSpeedDebugScoreEntry> ScoreEntries() const = 0;
    virtual bool ScoresFinished() const = 0;
};

class CSpeedDebugDialogView {
public:
    // The entries of the run to show, and whether it finished; none: no run.
    using Source = std::function<const CSpeedDebugScoreSource*()>;

    explicit CSpeedDebugDialogView(Source source);
    ~CSpeedDebugDialogView();
    CSpeedDebugDialogView(const CSpeedDebugDialogView&) = delete;
    CSpeedDebugDialogView& operator=(const CSpeedDebugDialogView&) = delete;

    // One frame of the view, inside a GUI frame.
    void Draw();
    // What the last drawn frame showed.
    const std::vector<CSpeedDebugScoreEntry>& Shown() const { return shown_; }
    int FramesDrawn() const { return frames_; }

private:
    Source source_;
    int overlayKey_ = 0;
    std::vector<CSpeedDebugScoreEntry> shown_;
    std::vector<float> shares_;
    int frames_ = 0;
};

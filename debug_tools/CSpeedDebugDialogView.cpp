/*
 * Keeps a draw callback registered with the ImGui overlay for as long as the object lives. On a
 * draw it asks the source for the current run, copies the run's entries and builds the histogram
 * and the table from that copy. An unset source or a null run leads to a short notice instead.
 */
#include "debug_tools/CSpeedDebugDialogView.h"

#include <imgui.h>

#include <algorithm>

#include "platform/gui/ImGuiOverlay.h"

// The callback captures this, so the destructor has to remove it by the same key.
CSpeedDebugDialogView::CSpeedDebugDialogView(Source source) : source_(std::move(source)) {
    overlayKey_ = platform::ImGuiOverlay::Add([this] { Draw(); });
}

CSpeedDebugDialogView::~CSpeedDebugDialogView() {
    platform::ImGuiOverlay::Remove(overlayKey_);
}

void CSpeedDebugDialogView::Draw() {
    ++frames_;
    const CSpeedDebugScoreSource* run = source_ ? source_() : nullptr;
    // Without a run the copy is emptied, so Shown() keeps no entries of an earlier one.
    shown_ = run ? run->ScoreEntries() : std::vector<CSpeedDebugScoreEntry>{};

    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Over the lower corner (the copy field), where it hides least of the console.
    ImGui::SetNextWindowPos({8, display.y - 8}, ImGuiCond_FirstUseEver, {0, 1});
    ImGui::SetNextWindowSize({280, 300}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.9f);
    // Begin returns false for a collapsed window, yet End is still required on that path.
    if (!ImGui::Begin("对战积分")) {
        ImGui::End();
        return;
    }
    if (!run) {
        ImGui::TextUnformatted("暂无对战");
        ImGui::End();
        return;
    }
    ImGui::TextUnformatted(run->ScoresFinished() ? "[完成]" : "对战中…");

    // Index i here belongs to shown_[i], and the table reads it that way. 3 wins in 4 battles give
    // 0.75; no battles give 0.
    shares_.clear();
    for (const CSpeedDebugScoreEntry& e : shown_)
        shares_.push_back(e.battles > 0 ? static_cast<float>(e.wins) / e.battles : 0.0f);
    if (!shares_.empty()) {
        ImGui::PlotHistogram("##shares", shares_.data(), static_cast<int>(shares_.size()), 0,
                             "胜率", 0.0f, 1.0f,
                             {ImGui::GetContentRegionAvail().x, 110});
    }

    const ImGuiTableFlags flags = ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg |
                                  ImGuiTableFlags_ScrollY | ImGuiTableFlags_SizingStretchProp;
    if (ImGui::BeginTable("scores", 4, flags, {0, ImGui::GetContentRegionAvail().y})) {
        ImGui::TableSetupScrollFreeze(0, 1);
        ImGui::TableSetupColumn("关卡");
        ImGui::TableSetupColumn("胜");
        ImGui::TableSetupColumn("场");
        ImGui::TableSetupColumn("胜率");
        ImGui::TableHeadersRow();
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const CSpeedDebugScoreEntry& e = shown_[i];
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(e.label.c_str());
            ImGui::TableNextColumn();
            ImGui::Text("%d", e.wins);
            ImGui::TableNextColumn();
            ImGui::Text("%d", e.battles);
            ImGui::TableNextColumn();
            ImGui::Text("%.0f%%", shares_[i] * 100.0f);
        }
        ImGui::EndTable();
    }
    ImGui::End();
}

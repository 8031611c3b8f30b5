// vox_author: the voxel characters' authoring scene. Characters by key stand on
// tiles, each with its panel of action and trail buttons; an "Edit" window runs
// the key-frame operations on the character picked in it.
//   vox_author [KEY...] [--data DIR] [--out DIR] [--frames N] [--screenshot FILE]
//              [--headless] [--click FRAME:WINDOW/LABEL ...] [--report FILE]
//   vox_author --scene cubeman ...   opens the cubeman rig's design scene instead
// --click presses a button with the pointer at that frame (down, and up on the
// next), so a run can be scripted without a display; --report writes what the
// run did as JSON (presses, characters, projectiles in flight, saved files).
#include <SDL.h>
#include <epoxy/gl.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <imgui.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "backends/imgui_impl_opengl3.h"
#include "backends/imgui_impl_sdl.h"
#include "core/CTweenSafer.h"
#include "core/CUtilCamera.h"
#include "platform/assets/Assets.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderMaterial.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Font.h"
#include "platform/ui/Screen.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"
#include "voxel_kit/CAnimation.h"
#include "voxel_kit/CEasySkeleton.h"
#include "voxel_kit/CEasySkeletonBone3.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"
#include "voxel_kit/CEasySkeletonShootItem.h"
#include "voxel_kit/CEditSceneAids.h"
#include "voxel_kit/CMeshTrail.h"
#include "voxel_kit/CUtilVox.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;
using platform::Object;

namespace {

// Runs an ImGui authoring session over a scene of characters. main parses the options, gets a GL
// context if it can, loads the font and lets an Author fill the scene. A frame then steps the
// scene, turns the script into pointer input, lays out the panels, records flying objects and
// draws. The script finds buttons through the centres that the panels stored on earlier frames, so
// ApplyScript has to come before Panels. Results gather in one JSON report, which Finish completes
// after the loop; main writes it and derives part of the exit code from it.
constexpr float kButtonW = 100, kButtonH = 40, kGap = 15;
constexpr float kSpacing = 3.0f;  // tiles are 3 units wide
constexpr double kFrame = 1.0 / 60;

// One scripted press; frames count from 0, as in main's loop.
struct Click {
    int frame = 0;
    std::string target;  // "WINDOW/LABEL"
};

// The key-frame operations of the "Edit" window, on the picked character.
struct EditOp {
    // Serves as button text, ImGui id and report name at once, so labels must differ within the
    // window.
    const char* label;
    // A plain function pointer: the lambdas in EditOps cannot capture, so what they need comes in
    // through the two references.
    void (*run)(CEasySkeleton&, CEasySkeletonFramePlayer&);
};

// Applies f to the bones first, then to the joints. The two element types differ, so f is a
// generic lambda that calls a method both of them have.
template <typename F>
void EachBoneAndJoint(CEasySkeleton& sk, F f) {
    const auto bones = sk.GetBones();
    for (CEasySkeletonBone3* b : *bones) f(*b);
    const auto joints = sk.GetJoints();
    for (CEasySkeletonJoint* j : *joints) f(*j);
}

// Built once, on the first call. The list order is the button order, and main also reads the
// labels to choose the font's glyphs, so a new label needs no font change.
const std::vector<EditOp>& EditOps() {
    static const std::vector<EditOp> ops = {
        {"<", [](CEasySkeleton&, CEasySkeletonFramePlayer& fp) { fp.EditSetCurFrameIndex(fp.curFrameIndex - 1); }},
        {">", [](CEasySkeleton&, CEasySkeletonFramePlayer& fp) { fp.EditSetCurFrameIndex(fp.curFrameIndex + 1); }},
        {"EditInsertFrame", [](CEasySkeleton&, CEasySkeletonFramePlayer& fp) { fp.EditInsertFrame(fp.curFrameIndex); }},
        {"EditRemoveFrame", [](CEasySkeleton&, CEasySkeletonFramePlayer& fp) { fp.EditRemoveFrame(fp.curFrameIndex); }},
        {"EditSaveCurrentFrame", [](CEasySkeleton& sk, CEasySkeletonFramePlayer&) { sk.EditSaveCurrentFrame(); }},
        {"EditLoadDataToTransform",
         [](CEasySkeleton& sk, CEasySkeletonFramePlayer&) {
             EachBoneAndJoint(sk, [](auto& x) { x.EditLoadDataToTransform(); });
         }},
        {"EditClonePrevFrame",
         [](CEasySkeleton& sk, CEasySkeletonFramePlayer&) {
             EachBoneAndJoint(sk, [](auto& x) { x.EditClonePrevFrame(); });
         }},
        {"EditCloneZeroFrame",
         [](CEasySkeleton& sk, CEasySkeletonFramePlayer&) {
             EachBoneAndJoint(sk, [](auto& x) { x.EditCloneZeroFrame(); });
         }},
        {"EditCheckDataSize",
         [](CEasySkeleton& sk, CEasySkeletonFramePlayer&) {
             EachBoneAndJoint(sk, [](auto& x) { x.EditCheckDataSize(); });
         }},
        {"EditFindDepend", [](CEasySkeleton& sk, CEasySkeletonFramePlayer&) { sk.EditFindDepend(); }},
        {"CutScreen",
         [](CEasySkeleton& sk, CEasySkeletonFramePlayer& fp) {
             // The frame index keeps shots of different frames apart: character_1001 at index 3
             // gives character_1001_3.png.
             CEasySkeleton::CutScreen(&sk, sk.object().name() + "_" + std::to_string(fp.curFrameIndex) + ".png");
         }},
    };
    return ops;
}

// The labels' glyphs only, plus ASCII: a small atlas of a large CJK face.
struct GuiFont {
    // Empty when no face was found or it failed to load; main warns on that.
    std::string path;
    std::vector<std::string> missing;  // labels' characters the face lacks
};

// Collects the characters of the texts into glyph ranges, builds the atlas from them and then
// looks up each non-ASCII character in the result. Needs a current ImGui context, and has to run
// before the first GUI frame.
GuiFont LoadGuiFont(const std::vector<std::string>& texts) {
    GuiFont font;
    auto face = platform::Font::Default();
    if (!face) return font;
    font.path = face->path();
    ImGuiIO& io = ImGui::GetIO();
    // ImGui keeps a pointer to the ranges, not a copy, so they must outlive this call for as long
    // as the atlas may be built again.
    static ImVector<ImWchar> ranges;
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    for (const std::string& t : texts) builder.AddText(t.c_str());
    builder.BuildRanges(&ranges);
    if (!io.Fonts->AddFontFromFileTTF(font.path.c_str(), 17.0f, nullptr, ranges.Data)) {
        font.path.clear();
        return font;
    }
    // The lookups below need finished glyph tables, so the atlas is built here and not left to the
    // first frame.
    io.Fonts->Build();
    ImFont* f = io.Fonts->Fonts.back();
    for (const std::string& t : texts) {
        for (std::size_t i = 0; i < t.size();) {
            const unsigned char lead = static_cast<unsigned char>(t[i]);
            // UTF-8 by hand: the lead byte gives the length n, and the mask on the next line keeps
            // its payload bits. For 受, bytes E5 8F 97, n is 3 and the mask 0x0F; 5, then 0F, then
            // 17, each shifted in by six bits, give 0x53D7.
            const int n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            unsigned int c = n == 1 ? lead : lead & (0x3F >> (n - 1));
            for (int k = 1; k < n && i + k < t.size(); ++k) c = (c << 6) | (t[i + k] & 0x3F);
            i += n;
            // The lookup without fallback returns null for an absent glyph, where the ordinary one
            // would hand back the replacement glyph and hide the gap.
            if (c > 127 && !f->FindGlyphNoFallback(static_cast<ImWchar>(c))) font.missing.push_back(t);
        }
    }
    return font;
}

// The state of one run. Call Build or BuildCubemanScene once, then ApplyScript, ImGui::NewFrame,
// Panels and Observe on each frame, and Finish after the last.
class Author {
public:
    // In the order of the keys; picked indexes this list. The scene's objects hold the components,
    // and the list stays empty in the cubeman scene.
    std::vector<CEasySkeleton*> characters;
    std::vector<Click> clicks;
    // The arrays exist from the start, so a run without events still reports them as empty lists
    // and main can test "unresolved" directly.
    Json report = {{"presses", Json::array()}, {"flights", Json::array()}, {"saved", Json::array()},
                   {"unresolved", Json::array()}};
    // Changed only by the radio buttons, and so a valid index whenever characters is not empty.
    int picked = 0;
    bool gl = false;  // a GL context to draw shots with

    // Puts light, camera, tiles and characters into the current scene. The first key without a
    // usable template ends it with false, leaving what was already created; main then exits.
    bool Build(const std::vector<std::string>& keys) {
        platform::Scene& s = platform::Scene::Current();
        s.CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
        platform::Light::SetAmbientColor(platform::Light::kDefaultAmbient);
        s.CreateObject(CSunLight::kLightName)->AddComponent<platform::Light>();
        // These three only receive the battle camera's values and are not read again; the call is
        // made for its effect on the light, which therefore has to exist first.
        glm::vec3 p, e;
        float fov;
        CUtil::CardBattleCamera(p, e, fov);  // aims the sun as the battle does
        auto* cam = s.CreateObject("Main Camera")->AddComponent<platform::Camera>();
        cam->isMain = true;
        cam->backgroundColor = {0.22f, 0.24f, 0.3f, 1.0f};
        // Half the length of the row, to centre it on x = 0. Three keys give half = 3 and x = -3,
        // 0, 3; two give 1.5 and x = -1.5, 1.5, still on the grid. The cast comes before the
        // subtraction so that it is not done in unsigned arithmetic.
        const float half = (static_cast<float>(keys.size()) - 1) * kSpacing / 2;
        // The characters face -z, where the test shots land: a three-quarter view of
        // their fronts and the way to the target.
        cam->fieldOfView = 40;
        // Moves back and aside as the row grows: (8, 7.5, -12) for one key, (11, 7.5, -15) for
        // three.
        cam->transform().SetPosition({half + 8.0f, 7.5f, -12.0f - half});
        cam->transform().LookAt({0, 1.8f, -0.8f});
        Object* planes = s.CreateObject("Planes");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const float x = static_cast<float>(i) * kSpacing - half;
            // A snapped holder per tile: the scene aid keeps the tiles on the 1.5 grid.
            Object* holder = s.CreateObject("plane_" + std::to_string(i), planes);
            holder->transform().SetLocalPosition({x, 0, 0});
            holder->AddComponent<CAutoAlignXZ>();
            CUtil::InstantiateVox("plane_green_1001", &holder->transform());
            Object* o = CUtil::SafeInstantiateResource(keys[i], nullptr);
            // Null both when the template is missing and when it has no skeleton; the two cases
            // fail alike.
            auto* sk = o ? o->GetComponent<CEasySkeleton>() : nullptr;
            if (!sk) {
                platform::LogError("no character template '{}'", keys[i]);
                return false;
            }
            // Named like an object placed in the editor, so saved trails take the key.
            o->SetName(keys[i]);
            o->transform().SetPosition({x, 0, 0});
            characters.push_back(sk);
        }
        // Shows where the test shots land: it turns to look at the far target.
        if (Object* tester = CUtil::InstantiateVox("__test_item__", nullptr)) {
            tester->SetName("LookAtTester");
            tester->transform().SetPosition({0, 0.5f, 2.5f});
            tester->AddComponent<CEasySkeletonLookAtTester>();
        }
        return true;
    }

    // The cubeman rig's design scene from its scene file: its camera, sun, floor and archer.
    bool BuildCubemanScene() {
        platform::Scene::Current().CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
        platform::Light::SetAmbientColor(platform::Light::kDefaultAmbient);
        // The flag also tells Finish to add the "cubeman" section. An empty result from Open
        // counts as failure.
        cubemanScene = !AnimationDesignScene::Open().empty();
        return cubemanScene;
    }
    bool cubemanScene = false;

    // Pointer from the script: down on the click's frame, up on the next, at the
    // centre of the button as it was laid out last frame. One pointer: clicks need
    // frames of their own.
    void ApplyScript(int frame, ImGuiIO& io) {
        for (const Click& c : clicks) {
            if (c.frame == frame) {
                // Panels fills rects_ later in the frame, so nothing can be found on frame 0 and
                // the earliest useful click is at 1. ImGui buttons fire on release: a click at 30
                // is reported as a press on frame 31, which takes at least --frames 32.
                auto it = rects_.find(c.target);
                if (it == rects_.end()) {
                    report["unresolved"].push_back(c.target);
                    continue;
                }
                scriptedPos_ = it->second;
                io.MousePos = scriptedPos_;
                io.MouseDown[0] = true;
            } else if (c.frame + 1 == frame && rects_.count(c.target)) {
                // Releases where the press went down, not at a fresh centre: a button counts as
                // hit only if the pointer is still on it at release.
                io.MousePos = scriptedPos_;
                io.MouseDown[0] = false;
            }
        }
    }

    // Stores the frame number first, since Pressed and Observe stamp their entries with it.
    void Panels(int frame) {
        frame_ = frame;
        // The button plus ImGui's default padding of 8 on each side, so 116. Panels start at 8,
        // 132, 256 and so on; five fit into a width of 720, as the fifth ends at 620.
        const float w = kButtonW + 16;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            CEasySkeleton* sk = characters[i];
            const std::string name = sk->object().name();
            ImGui::SetNextWindowPos({8 + static_cast<float>(i) * (w + 8), 8}, ImGuiCond_Always);
            ImGui::SetNextWindowSize({w, 0}, ImGuiCond_Always);
            // The object's name is the window's id and the first half of its click targets, so
            // characters need distinct names.
            ImGui::Begin(name.c_str(), nullptr,
                         ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
            for (const std::string& label : CEasySkeleton::EditPanelButtons()) {
                if (Button(name, label)) {
                    if (label == "Save刀光") {
                        // The panel's press, keeping the names of the files written.
                        const auto files = sk->EditSaveTrails();
                        for (const std::string& f : files) report["saved"].push_back(f);
                        // The press counts as successful only if at least one file was written.
                        Pressed(name + "/" + label, !files.empty());
                    } else {
                        Pressed(name + "/" + label, sk->EditPanelPress(label));
                    }
                }
                // ImGui adds its item spacing above and below the dummy, so both are taken off.
                // With the default 4 the dummy is 7 high, and 4 + 7 + 4 makes the gap of 15.
                if (label == "受击") ImGui::Dummy({0, kGap - 2 * ImGui::GetStyle().ItemSpacing.y});
            }
            ImGui::End();
        }
        EditWindow();
    }

    // Adds one entry per frame for each root object with this physics component, so one projectile
    // leaves a track of positions. Children are not searched.
    void Observe() {
        platform::Scene& s = platform::Scene::Current();
        for (std::size_t i = 0; i < s.rootCount(); ++i)
            if (Object* o = s.root(i); o && o->GetComponent<CPhysicalCom3D_G>()) {
                const glm::vec3 p = o->transform().position();
                report["flights"].push_back({{"frame", frame_}, {"name", o->name()}, {"position", {p.x, p.y, p.z}}});
            }
    }

    void Finish() {
        if (cubemanScene) {
            platform::Scene& s = platform::Scene::Current();
            Object* man = s.Find("cubeman");
            Object* planes = s.Find("Planes");
            // A missing object or component leaves a null here, and the fields below fall back to
            // false, empty text or 0.
            const CAnimation* a = man ? man->GetComponent<CAnimation>() : nullptr;
            report["cubeman"] = {{"found", a != nullptr},
                                 {"job", a ? a->job : ""},
                                 {"weapon2", a ? a->weapon2 : ""},
                                 {"state", a && a->anitor ? a->anitor->CurrentState() : ""},
                                 {"tiles", planes ? planes->childCount() : 0}};
        }
        Json chars = Json::array();
        for (CEasySkeleton* sk : characters) {
            auto* fp = sk->object().GetComponent<CEasySkeletonFramePlayer>();
            Json c = {{"key", sk->object().name()},
                      {"eulerY", sk->transform().localEulerAngles().y},
                      {"recorders", sk->object().GetComponentsInChildren<CMeshTrailRecorder>().size()}};
            // Merges the frame fields into the same object; "key" is written again with the same
            // name.
            if (fp) c.update(FramesOf(*sk, *fp));
            chars.push_back(c);
        }
        report["characters"] = chars;
        Json buttons = Json::object();
        // Holds only what went through Button. The radio buttons can be clicked by script but are
        // not listed here.
        for (const auto& [k, r] : boxes_) buttons[k] = {r.Min.x, r.Min.y, r.Max.x, r.Max.y};
        report["buttons"] = buttons;
    }

private:
    static Json FramesOf(const CEasySkeleton& sk, const CEasySkeletonFramePlayer& fp) {
        return {{"key", sk.object().name()},
                {"curFrameIndex", fp.curFrameIndex},
                {"maxFrameCount", fp.maxFrameCount},
                {"frameTimes", fp.frameTimes.size()}};
    }

    // Draws a button and stores its centre for the script and its box for the report, overwriting
    // the last frame's values. A size of {0, 0} lets ImGui fit the button to its label.
    bool Button(const std::string& window, const std::string& label, ImVec2 size = {kButtonW, kButtonH}) {
        const bool hit = ImGui::Button(label.c_str(), size);
        const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
        rects_[window + "/" + label] = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        boxes_[window + "/" + label] = {a, b};
        return hit;
    }

    // A press and its result; with a character, that character's frames after it.
    void Pressed(const std::string& target, bool result, CEasySkeleton* sk = nullptr) {
        Json press = {{"frame", frame_}, {"target", target}, {"result", result}};
        // Without a character, or without a frame player on it, the entry simply has no "after".
        if (auto* fp = sk ? sk->object().GetComponent<CEasySkeletonFramePlayer>() : nullptr)
            press["after"] = FramesOf(*sk, *fp);
        report["presses"].push_back(press);
    }

    void EditWindow() {
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        // The pivot {0, 1} makes this the window's lower left corner, so the window grows upwards
        // as its rows wrap.
        ImGui::SetNextWindowPos({8, display.y - 8}, ImGuiCond_Always, {0, 1});
        ImGui::SetNextWindowSize({display.x - 16, 0}, ImGuiCond_Always);
        ImGui::Begin("Edit", nullptr,
                     ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                         ImGuiWindowFlags_NoSavedSettings);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const std::string name = characters[i]->object().name();
            if (i > 0) ImGui::SameLine();
            const bool hit = ImGui::RadioButton(name.c_str(), picked == static_cast<int>(i));
            const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
            rects_["Edit/" + name] = {(a.x + b.x) / 2, (a.y + b.y) / 2};
            if (hit) {
                picked = static_cast<int>(i);
                Pressed("Edit/" + name, true, characters[i]);
            }
        }
        CEasySkeleton* sk = characters.empty() ? nullptr : characters[picked];
        auto* fp = sk ? sk->object().GetComponent<CEasySkeletonFramePlayer>() : nullptr;
        if (fp) ImGui::Text("frame %d / %d", fp->curFrameIndex, fp->maxFrameCount);
        float x = 0;
        const float right = ImGui::GetContentRegionAvail().x;
        for (const EditOp& op : EditOps()) {
            const float bw = ImGui::CalcTextSize(op.label).x + 2 * ImGui::GetStyle().FramePadding.x;
            // x is the width used in the current row. With right = 688, a 60 wide button at x =
            // 600 ends at 660 and stays; at x = 640 it would end at 700, so it starts a new row
            // and x returns to 0.
            if (x > 0 && x + bw <= right) ImGui::SameLine();
            else x = 0;
            x += bw + ImGui::GetStyle().ItemSpacing.x;
            // Button stands first in the condition so that it is drawn and measured even with no
            // character to act on.
            if (Button("Edit", op.label, {0, 0}) && sk && fp) {
                const bool draws = std::string_view(op.label) == "CutScreen";
                // CutScreen needs a GL context. Without one it is not run and the press is
                // reported as false; the other operations return nothing and are reported as true.
                if (!draws || gl) op.run(*sk, *fp);
                Pressed(std::string("Edit/") + op.label, !draws || gl, sk);
            }
        }
        ImGui::End();
    }

    // Centres by "WINDOW/LABEL", the form of a click target; kept from frame to frame.
    std::map<std::string, ImVec2> rects_;
    struct Box {
        ImVec2 Min, Max;
    };
    std::map<std::string, Box> boxes_;
    ImVec2 scriptedPos_;
    int frame_ = 0;
};

// Splits at the first colon and wants a slash after it: "30:character_1001/攻击" gives frame 30 and
// the target "character_1001/攻击". Text that stoi cannot read, a number too large for int and a
// negative frame all give false. Use out only on true.
bool ParseClick(const std::string& text, Click& out) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || text.find('/', colon) == std::string::npos) return false;
    try {
        out.frame = std::stoi(text.substr(0, colon));
    } catch (const std::exception&) {
        return false;
    }
    out.target = text.substr(colon + 1);
    return out.frame >= 0;
}

// The GUI is drawn after the scene, to lie over it, and before EndFrame. ImGui::Render must have
// run in this frame, as it prepares the draw data used here.
void DrawFrame(platform::Renderer& renderer) {
    renderer.BeginFrame(platform::Screen::width(), platform::Screen::height());
    renderer.DrawScene();
    renderer.BindColorTarget();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    renderer.EndFrame();
}

}  // namespace

// Returns 2 for a bad click or no display, and 1 when the window or scene cannot be set up, a file
// cannot be written or a click found no button. The last two kinds still let the run finish and
// clean up.
int main(int argc, char** argv) {
    CLI::App cli{"vox_author: the voxel characters' authoring scene"};
    std::vector<std::string> keys = {"character_1001"};
    std::vector<std::string> clickTexts;
    std::string dataDir, outDir = ".", screenshot, reportFile, sceneName;
    bool headless = false;
    int frames = 0;
    cli.add_option("keys", keys, "character templates to stand in the scene (default character_1001)");
    cli.add_option("--data", dataDir, "folder of the game data (default: data beside this program)");
    cli.add_option("--out", outDir, "folder that saved trails and screen shots go into");
    cli.add_flag("--headless", headless, "no window: run the frames and draw the last off-screen");
    cli.add_option("--frames", frames, "stop after this many frames (0: until closed; headless 1)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", screenshot, "write the last frame to this PNG file");
    cli.add_option("--click", clickTexts,
                   "FRAME:WINDOW/LABEL, e.g. 30:character_1001/攻击 (one click per frame)");
    cli.add_option("--report", reportFile, "write what the run did to this JSON file");
    cli.add_option("--scene", sceneName, "open a design scene instead of characters (cubeman)")
        ->check(CLI::IsMember({"cubeman"}));
    CLI11_PARSE(cli, argc, argv);

    std::vector<Click> clicks;
    for (const std::string& t : clickTexts) {
        Click c;
        if (!ParseClick(t, c)) {
            std::fprintf(stderr, "bad --click '%s' (FRAME:WINDOW/LABEL)\n", t.c_str());
            return 2;
        }
        clicks.push_back(c);
    }
    std::error_code ec;
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    // Comes before the font, the renderer and the templates are asked for.
    platform::Assets::SetDataRoot(dataDir.empty() ? (exe.parent_path() / "data").string() : dataDir);
    platform::RegisterRenderShaders();
    fs::create_directories(outDir, ec);
    CEasySkeleton::editOutputFolder = outDir;
    CUtil::voxMode = CUtil::VoxMode::Authoring;

    // The GL context first: the window's, or an off-screen one headless.
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::OffscreenContext> offscreen;
    std::string error;
    if (headless) {
        platform::Screen::SetSize(720, 1280);
        offscreen = platform::OffscreenContext::Create(&error);
        // Not fatal: renderer stays null, while scene, panels and script still run and the report
        // is written. Only a requested screenshot then fails.
        if (!offscreen) platform::LogWarning("no off-screen GL context ({}): nothing is drawn", error);
    } else {
        if (!platform::Window::DisplayFound()) {
            std::fputs("no display found (set DISPLAY, or use --headless)\n", stderr);
            return 2;
        }
        platform::WindowOptions options;
        options.title = "vox_author";
        const glm::ivec2 size = platform::FitPortraitWindow(platform::Window::UsableDisplayArea());
        options.width = size.x;
        options.height = size.y;
        window = platform::Window::Create(options, &error);
        if (!window) {
            platform::LogError("cannot open the window: {}", error);
            return 1;
        }
    }
    std::unique_ptr<platform::Renderer> renderer;
    if (window || offscreen) renderer = platform::Renderer::Create();

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the layout is fixed; nothing to remember
    std::vector<std::string> texts = CEasySkeleton::EditPanelButtons();
    for (const EditOp& op : EditOps()) texts.push_back(op.label);
    // After CreateContext, whose IO it fills, and before the GL backend, which uploads the atlas
    // as a texture.
    const GuiFont font = LoadGuiFont(texts);
    if (font.path.empty()) platform::LogWarning("no CJK font found: the labels show as boxes");
    ImGui::StyleColorsDark();
    if (window) ImGui_ImplSDL2_InitForOpenGL(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
    if (renderer) ImGui_ImplOpenGL3_Init("#version 330 core");
    // The window's own event loop reads the queue; the GUI hears every event as it comes.
    const SDL_EventFilter guiHears = [](void*, SDL_Event* e) {
        ImGui_ImplSDL2_ProcessEvent(e);
        return 0;
    };
    if (window) SDL_AddEventWatch(guiHears, nullptr);

    Author author;
    author.clicks = clicks;
    author.gl = renderer != nullptr;
    if (sceneName == "cubeman" ? !author.BuildCubemanScene() : !author.Build(keys)) return 1;

    // Without a window nothing could end an unlimited loop.
    if (headless && frames <= 0) frames = 1;
    platform::FramePacer pacer;
    int rc = 0;
    for (int f = 0; frames <= 0 || f < frames; ++f) {
        if (window && !window->PollEvents()) break;
        // The fixed step makes a headless run independent of the machine's speed: 60 frames are
        // one second of scene time.
        const double delta = window ? pacer.WaitForNextFrame() : kFrame;
        platform::Time::BeginFrame(delta);
        platform::Scene::Current().RunFrame();
        CEditSceneAids::OnSceneGuides();

        if (renderer) ImGui_ImplOpenGL3_NewFrame();
        if (window) {
            ImGui_ImplSDL2_NewFrame();
            // The frame is letterboxed in the window: the GUI lives in the frame's pixels.
            const glm::ivec2 ws = window->windowSize(), ds = window->drawableSize();
            // ImGui marks an absent pointer with -FLT_MAX, which must not be converted as if it
            // were a position.
            if (io.MousePos.x > -FLT_MAX) {
                const glm::vec2 sp = platform::WindowToScreen({io.MousePos.x, io.MousePos.y}, ws, ds);
                // Turns y around, since ImGui counts from the top: with a height of 1280, a y of
                // 1270 becomes 10.
                io.MousePos = {sp.x, static_cast<float>(platform::Screen::height()) - sp.y};
            }
        }
        // Set after the SDL backend's NewFrame, which writes the window's own size here.
        io.DisplaySize = {static_cast<float>(platform::Screen::width()),
                          static_cast<float>(platform::Screen::height())};
        io.DisplayFramebufferScale = {1, 1};
        // ImGui requires a step above zero.
        io.DeltaTime = static_cast<float>(delta > 0 ? delta : kFrame);
        // Follows the pointer conversion, as the stored centres are already in frame pixels, and
        // precedes ImGui::NewFrame, which reads the input.
        author.ApplyScript(f, io);
        ImGui::NewFrame();
        author.Panels(f);
        ImGui::Render();
        author.Observe();

        const bool last = frames > 0 && f + 1 == frames;
        // Headless frames before the last are computed but not drawn; only the last one can end up
        // in the screenshot.
        if (renderer && (window || last)) DrawFrame(*renderer);
        if (window) window->Present(*renderer);
    }
    if (!screenshot.empty()) {
        if (!renderer || !renderer->SavePng(screenshot)) {
            platform::LogError("the screenshot '{}' could not be written", screenshot);
            rc = 1;
        }
    }
    author.Finish();
    author.report["font"] = {{"path", font.path}, {"missing", font.missing}};
    if (!reportFile.empty()) {
        std::ofstream out(reportFile, std::ios::binary);
        out << author.report.dump(2) << "\n";
        // Also catches a file that could not be opened, since the stream stays in its failed
        // state.
        if (!out) rc = 1;
    }
    if (!author.report["unresolved"].empty()) {
        platform::LogError("clicks on unknown buttons: {}", author.report["unresolved"].dump());
        rc = 1;
    }
    // SDL finds the watch by the same function and user pointer. It goes before the ImGui context
    // does, or a late event would reach a destroyed context.
    if (window) SDL_DelEventWatch(guiHears, nullptr);
    if (renderer) ImGui_ImplOpenGL3_Shutdown();
    if (window) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    // Released while its GL context still exists; the window or off-screen context goes when main
    // returns.
    renderer.reset();
    return rc;
}

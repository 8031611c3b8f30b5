// The authoring tool vox_author, run as a program with scripted clicks on its
// panels: what the presses did comes back in its report and its saved files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "platform/assets/Image.h"
#include "platform/render/OffscreenContext.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "voxel_kit/CMeshTrail.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kMelee = "character_1001";   // a sword with a trail stick
constexpr const char* kRanged = "character_2001";  // a bow that shoots arrows

class VoxAuthorToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vox_author_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        platform::Scene::ResetForTests();
        fs::remove_all(dir_);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the tool; answers its exit code and leaves its report in report_.
    int Run(const std::string& args, const std::string& prefix = "") {
        const fs::path log = dir_ / "out.log";
        const std::string cmd = prefix + "\"" + CARDGAME_VOX_AUTHOR + "\" --data \"" + CARDGAME_TEST_DATA +
                                "\" --out \"" + (dir_ / "out").string() + "\" --report \"" +
                                (dir_ / "report.json").string() + "\" " + args + " > \"" + log.string() +
                                "\" 2>&1";
        const int rc = std::system(cmd.c_str());
        report_ = Json::parse(Read(dir_ / "report.json"), nullptr, false);
        if (rc != 0 || report_.is_discarded()) std::printf("vox_author log:\n%s\n", Read(log).c_str());
        return rc;
    }
    // One scripted click, quoted for the shell (labels hold brackets and ">").
    static std::string Click(int frame, const std::string& target) {
        return " --click '" + std::to_string(frame) + ":" + target + "'";
    }
    const Json& Character(const std::string& key) const {
        static const Json none;
        for (const Json& c : report_["characters"])
            if (c["key"] == key) return c;
        return none;
    }
    bool PressedOk(const std::string& target) const {
        for (const Json& p : report_["presses"])
            if (p["target"] == target && p["result"] == true) return true;
        return false;
    }
    static bool HaveOffscreenGl() {
        return platform::OffscreenContext::Create() != nullptr;
    }

    fs::path dir_;
    Json report_;
};

TEST_F(VoxAuthorToolTest, AttackShootsAtThePointAheadAndTheTrailSavesAsALoadableTemplate) {
    const bool gl = HaveOffscreenGl();
    const std::string shot = (dir_ / "shot.png").string();
    const std::string m = kMelee, r = kRanged;
    ASSERT_EQ(Run(m + " " + r + " --headless --frames 460" + (gl ? " --screenshot \"" + shot + "\"" : "") +
                  Click(4, r + "/攻击") + Click(8, m + "/Try刀光(attack)") + Click(420, m + "/Save刀光") +
                  Click(440, m + "/转角度")),
              0);
    ASSERT_TRUE(report_.is_object());
    EXPECT_TRUE(report_["unresolved"].empty());
    for (const std::string& t : {r + "/攻击", m + "/Try刀光(attack)", m + "/Save刀光", m + "/转角度"})
        EXPECT_TRUE(PressedOk(t)) << t;

    // "攻击": the arrow's copy flies to (0, 0, -8).
    float nearest = 1e9f;
    for (const Json& f : report_["flights"]) {
        const glm::vec3 p(f["position"][0].get<float>(), f["position"][1].get<float>(), f["position"][2].get<float>());
        nearest = std::min(nearest, glm::length(p - glm::vec3(0, 0, -8)));
    }
    EXPECT_FALSE(report_["flights"].empty()) << "a projectile flew";
    EXPECT_LT(nearest, 1.0f);

    // "转角度": a quarter turn to the left; the other character is untouched.
    EXPECT_NEAR(std::fmod(Character(m)["eulerY"].get<float>() - Character(r)["eulerY"].get<float>() + 720.0f,
                          360.0f),
                270.0f, 1e-3f);
    EXPECT_EQ(Character(m)["recorders"], 0) << "the saved recording is gone from the scene";

    // "Save刀光": a template that builds a trail player over the recorded quads.
    ASSERT_EQ(report_["saved"].size(), 1u);
    const std::string saved = report_["saved"][0];
    EXPECT_EQ(saved.rfind(std::string("Trails/") + m + "_trail_", 0), 0u) << saved;
    auto templ = platform::Template::LoadFile((dir_ / "out" / saved).string());
    ASSERT_TRUE(templ);
    platform::Object* back = platform::Instantiate(*templ);
    ASSERT_NE(back, nullptr);
    auto* player = back->GetComponent<CMeshTrailPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_GT(player->disappearIndex, player->appearIndex);
    ASSERT_GT(player->trails.size(), 2u);
    EXPECT_EQ(player->trails.size(), back->childCount());
    for (const auto& h : player->trails) {
        ASSERT_TRUE(h);
        const auto* quad = h->GetComponent<CMeshTrialFull>();
        ASSERT_NE(quad, nullptr);
        EXPECT_GT(glm::length(quad->ptTopNow - quad->ptBottomNow), 0.01f) << "a quad spans the blade";
    }

    // The labels are drawn in a CJK face that has all their characters.
    EXPECT_FALSE(report_["font"]["path"].get<std::string>().empty());
    EXPECT_TRUE(report_["font"]["missing"].empty()) << report_["font"].dump();
    if (!gl) GTEST_SKIP() << "no off-screen GL context: the screenshot is not checked";
    auto image = platform::LoadImageFile(shot, "shot");
    ASSERT_NE(image, nullptr);
    // Inside each of the panel's buttons: the button's fill and the lighter strokes of its label.
    for (const char* label : {"攻击", "施法", "受击", "转角度"}) {
        SCOPED_TRACE(label);
        const Json& box = report_["buttons"][r + "/" + label];
        ASSERT_TRUE(box.is_array());
        EXPECT_NEAR(box[2].get<float>() - box[0].get<float>(), 100.0f, 0.5f);
        EXPECT_NEAR(box[3].get<float>() - box[1].get<float>(), 40.0f, 0.5f);
        int text = 0, fill = 0;
        for (int y = static_cast<int>(box[1]) + 2; y < static_cast<int>(box[3]) - 2; ++y)
            for (int x = static_cast<int>(box[0]) + 2; x < static_cast<int>(box[2]) - 2; ++x) {
                const uint8_t* p = &image->pixels[(static_cast<std::size_t>(y) * image->width + x) * 4];
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++text;
                else ++fill;
            }
        EXPECT_GT(text, 40) << "the label's strokes";
        EXPECT_GT(fill, text) << "on the button";
    }
    // The gap of 15 after "受击".
    const float hitBottom = report_["buttons"][r + "/受击"][3], trailTop = report_["buttons"][r + "/Try刀光(attack)"][1];
    EXPECT_NEAR(trailTop - hitBottom, 15.0f, 0.5f);
}

// The "Edit" window's key-frame operations on the picked character, one press
// after another in one run: each row is a click and the picked character's
// frame index, frame count and number of frame times after it (both start 0 / 18).
TEST_F(VoxAuthorToolTest, EditOperationsRunOnThePickedCharacter) {
    const std::string m = kMelee, r = kRanged;
    struct Step {
        std::string click;
        std::string key;  // the character it acted on
        int cur, max, times;
    };
    const std::vector<Step> steps = {
        {">", m, 1, 18, 18},
        {">", m, 2, 18, 18},
        {"EditInsertFrame", m, 2, 19, 19},
        {"<", m, 1, 19, 19},
        {"EditRemoveFrame", m, 1, 18, 18},
        {"EditRemoveFrame", m, 1, 17, 17},
        {"EditFindDepend", m, 1, 18, 18},  // back to the rig's count
        {r, r, 0, 18, 18},                 // picks the archer; the swordsman keeps his
        {"<", r, 17, 18, 18},              // wraps to the last frame
        {"EditInsertFrame", r, 17, 19, 19},
        {">", r, 18, 19, 19},
        {">", r, 0, 19, 19},
    };
    std::string args = m + " " + r + " --headless";
    int frame = 2;
    for (const Step& s : steps) {
        args += Click(frame, "Edit/" + s.click);
        frame += 3;
    }
    ASSERT_EQ(Run(args + " --frames " + std::to_string(frame + 2)), 0);
    ASSERT_EQ(report_["presses"].size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(std::to_string(i) + ": " + s.click);
        const Json& after = report_["presses"][i]["after"];
        EXPECT_EQ(report_["presses"][i]["target"], "Edit/" + s.click);
        EXPECT_EQ(after["key"], s.key);
        EXPECT_EQ(after["curFrameIndex"], s.cur);
        EXPECT_EQ(after["maxFrameCount"], s.max);
        EXPECT_EQ(after["frameTimes"], s.times);
    }
    EXPECT_EQ(Character(m)["maxFrameCount"], 18) << "the swordsman's frames stay as they were left";
    EXPECT_EQ(Character(m)["curFrameIndex"], 1);
}

TEST_F(VoxAuthorToolTest, CutScreenWritesTheFramesPictureIntoTheOutputFolder) {
    if (!HaveOffscreenGl()) GTEST_SKIP() << "no off-screen GL context";
    ASSERT_EQ(Run(std::string(kMelee) + " --headless --frames 8" + Click(2, "Edit/>") + Click(5, "Edit/CutScreen")), 0);
    EXPECT_TRUE(PressedOk("Edit/CutScreen"));
    auto image = platform::LoadImageFile((dir_ / "out" / (std::string(kMelee) + "_1.png")).string(), "cut");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
}

TEST_F(VoxAuthorToolTest, AClickOnNoButtonOrABadKeyFails) {
    EXPECT_NE(Run(std::string(kMelee) + " --headless --frames 5" + Click(2, "Edit/NoSuchButton")), 0);
    EXPECT_EQ(report_["unresolved"], Json::array({"Edit/NoSuchButton"}));
    EXPECT_NE(Run("no_such_character --headless --frames 2"), 0);
}

// A real window on a virtual display: the GUI hears the SDL events and draws over the scene.
TEST_F(VoxAuthorToolTest, RunsInAWindowUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const fs::path shot = dir_ / "window.png";
    ASSERT_EQ(Run(std::string(kMelee) + " --frames 20" + Click(8, std::string(kMelee) + "/转角度") + " --screenshot \"" +
                      shot.string() + "\"",
                  // Its own server number range keeps it off displays other tests start.
                  "xvfb-run -a -n " + std::to_string(1600 + ::getpid() % 500) +
                      " -s '-screen 0 1280x1024x24' "),
              0);
    EXPECT_TRUE(PressedOk(std::string(kMelee) + "/转角度"));
    EXPECT_NEAR(std::fmod(Character(kMelee)["eulerY"].get<float>() + 720.0f, 360.0f), 90.0f, 1e-3f);
    auto image = platform::LoadImageFile(shot.string(), "window");
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->width, 0);
}

}  // namespace

namespace {

TEST_F(VoxAuthorToolTest, OpensTheCubemanDesignSceneWithItsFloorAndArcher) {
    const bool gl = HaveOffscreenGl();
    const std::string shot = (dir_ / "cubeman.png").string();
    ASSERT_EQ(Run("--scene cubeman --headless --frames 20" + (gl ? " --screenshot \"" + shot + "\"" : "")), 0);
    ASSERT_TRUE(report_.is_object());
    const Json& c = report_["cubeman"];
    ASSERT_TRUE(c.is_object());
    EXPECT_EQ(c["found"], true);
    EXPECT_EQ(c["job"], "archer");
    EXPECT_EQ(c["weapon2"], "bow_1001");
    EXPECT_EQ(c["tiles"], 49);
    EXPECT_TRUE(report_["characters"].empty());
    if (gl) {
        EXPECT_TRUE(fs::is_regular_file(shot));
    }
    // An unknown scene is refused on the command line.
    EXPECT_NE(Run("--scene nowhere --headless"), 0);
}

}  // namespace

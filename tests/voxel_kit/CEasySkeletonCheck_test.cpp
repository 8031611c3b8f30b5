/*
 * Runs CEasySkeletonCheck::Check on character templates, first on the JSON under the fixture and
 * game data folders and then on copies broken on purpose. A break is made by editing the parsed
 * JSON in place through Node and Fields; CheckText then turns the document into a template,
 * instantiates it dormant and returns the faults found. Faults are judged two ways, by the
 * returned list and by the text caught in a CDebug::Capture, so the capture must be open before
 * the check runs. The last test goes through Spawn instead, to count reports and to play the
 * faulty character.
 */
#include "voxel_kit/CEasySkeletonCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/scene/Template.h"
#include "tests/voxel_kit/VoxelKitFixture.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// A file that cannot be opened leaves the text empty, and Json::parse then throws, so a wrong
// fixture name ends the test with an exception.
Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return Json::parse(ss.str());
}

// The node at a "/"-path of child names ("" is the root).
Json& Node(Json& root, const std::string& path) {
    // Walks one name per turn: "body/j1/j2" takes "body" with start 0, "j1" with start 5 and "j2"
    // with start 8. The last part has no slash, so substr gets npos as its length and start jumps
    // to the end of the path, which ends the loop.
    Json* n = &root;
    std::size_t start = 0;
    while (start < path.size()) {
        const auto slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? slash : slash - start);
        Json* next = nullptr;
        // The scan does not stop at a hit, so among siblings of the same name the last one is
        // taken.
        for (Json& c : (*n)["children"])
            if (c["name"] == name) next = &c;
        EXPECT_NE(next, nullptr) << path;
        // A missing name is recorded as a failure, yet a valid reference must still be returned,
        // so the deepest node reached is handed back.
        if (!next) return *n;
        n = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return *n;
}

// Returns a reference into the document itself, so an assignment to the result changes what
// CheckText later dumps. The first component of the type wins; when there is none the test fails
// and root is returned only to have something to refer to.
Json& Fields(Json& root, const std::string& path, const std::string& type) {
    for (Json& c : Node(root, path)["components"])
        if (c["type"] == type) return c["fields"];
    ADD_FAILURE() << "no " << type << " on " << path;
    return root;
}

class TemplateCheckTest : public VoxelKitTest {
protected:
    std::vector<std::string> CheckText(const Json& doc, const std::string& key) {
        auto templ = platform::Template::Parse(doc.dump(), key);
        platform::Object* proto = platform::InstantiateDormant(*templ);
        return CEasySkeletonCheck::Check(key, *proto);
    }
    static fs::path Fixtures() { return fs::path(CARDGAME_TEST_FIXTURES) / "voxel"; }
};

TEST_F(TemplateCheckTest, EveryCharacterTemplateOfTheFixturesAndTheGameDataPasses) {
    AuthoringMode();
    int checked = 0;
    // The data root is shared state, so it has to be set before the templates of that folder are
    // parsed.
    for (const fs::path& dir : {Fixtures(), fs::path(CARDGAME_TEST_DATA)}) {
        // Depend rigs and models resolve inside the folder being walked.
        platform::Assets::SetDataRoot(dir.string());
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            const std::string text = [&] {
                std::ifstream in(entry.path());
                std::stringstream ss;
                ss << in.rdbuf();
                return ss.str();
            }();
            // The quotes are part of the search, so a file that only holds "CEasySkeletonBone3" or
            // another longer type name is skipped.
            if (text.find("\"CEasySkeleton\"") == std::string::npos) continue;
            SCOPED_TRACE(entry.path().string());
            auto templ = platform::Template::Parse(text, entry.path().stem().string());
            ASSERT_NE(templ, nullptr);
            platform::Object* proto = platform::InstantiateDormant(*templ);
            EXPECT_EQ(CEasySkeletonCheck::Check(entry.path().stem().string(), *proto),
                      std::vector<std::string>{});
            ++checked;
        }
    }
    // Without this floor, a walk that matched no file would pass without checking anything.
    EXPECT_GE(checked, 3);
}

TEST_F(TemplateCheckTest, BrokenTemplatesAreRefusedNamingTheirField) {
    AuthoringMode();
    // One deliberate fault: the fixture to start from, the edit that breaks it, and a piece of the
    // expected message. The piece is matched as a substring, so some cases leave out the leading
    // template key.
    struct Case {
        const char* base;
        std::function<void(Json&)> breakIt;
        const char* log;
    };
    const Json q = Json::array({0, 0, 0, 1});
    // The melee fixture has 8 frames, so valid indexes run from 0 to 7: "4,9" ends too late and
    // "5,4" ends before it starts. An attack of "4,7" needs a shootFrameIndex in its range, which
    // 2 is not.
    const Case cases[] = {
        {"character_melee",
         [&](Json& t) { Fields(t, "body/j1/j2", "CEasySkeletonJoint")["rots"] = Json::array({q, q, q, q, q, q}); },
         "character_melee: body/j1/j2 CEasySkeletonJoint.rots has 6 entries, needs 8"},
        {"character_melee",
         [](Json& t) { Fields(t, "", "CEasySkeletonFramePlayer")["frameTimes"] = Json::array({1, 1, 1, 1, 1, 1, 1}); },
         "character_melee: root CEasySkeletonFramePlayer.frameTimes has 7 entries, needs 8"},
        {"character_melee",
         [](Json& t) { Fields(t, "arm", "CEasySkeletonBone3")["poss"] = Json::array({Json::array({0, 0, 0})}); },
         "character_melee: arm CEasySkeletonBone3.poss has 1 entries, needs 8"},
        {"character_melee", [](Json& t) { Fields(t, "", "CEasySkeletonFramePlayer")["actStay"] = ""; },
         "root CEasySkeletonFramePlayer.actStay is \"\""},
        {"character_melee", [](Json& t) { Fields(t, "", "CEasySkeletonFramePlayer")["actHit"] = "a,1"; },
         "root CEasySkeletonFramePlayer.actHit is \"a,1\""},
        {"character_melee", [](Json& t) { Fields(t, "", "CEasySkeletonFramePlayer")["actAttack"] = "4,9"; },
         "CEasySkeletonFramePlayer.actAttack is \"4,9\", needs 0 <= start <= end < 8"},
        {"character_melee", [](Json& t) { Fields(t, "", "CEasySkeletonFramePlayer")["actCost"] = "5,4"; },
         "CEasySkeletonFramePlayer.actCost is \"5,4\", needs 0 <= start <= end < 8"},
        {"character_melee", [](Json& t) { Fields(t, "shoot", "CEasySkeletonShootItem")["shootFrameIndex"] = 2; },
         "CEasySkeletonFramePlayer.actAttack \"4,7\" reaches no CEasySkeletonShootItem.shootFrameIndex"},
        {"character_melee", [](Json& t) { Node(t, "arm")["name"] = "body"; },
         "body CEasySkeletonBone3 name \"body\" is used by another bone"},
        {"character_melee",
         [](Json& t) { Fields(t, "body/j1", "CEasySkeletonJoint")["autoBoneJointName"] = "body.jx"; },
         "body/j1 CEasySkeletonJoint.autoBoneJointName is \"body.jx\", needs \"body.j1\""},
        {"character_melee", [](Json& t) { Node(t, "body/j1/j2/j3/j4")["name"] = "j.4"; },
         "CEasySkeletonJoint name \"j.4\" is empty or holds"},
        {"character_melee", [](Json& t) { Fields(t, "body/j1", "CEasySkeletonJoint")["fireSettings"] = "a,2"; },
         "body/j1 CEasySkeletonJoint.fireSettings \"a,2\" holds a part that is no integer"},
        {"character_melee", [](Json& t) { Fields(t, "", "CEasySkeletonAvatar")["strs"][0] = "body.j1"; },
         "root CEasySkeletonAvatar.strs entry 0 \"body.j1\" has no \"=\""},
        {"character_melee", [](Json& t) { Fields(t, "", "CEasySkeletonAvatar")["strs"][1] = "body.j2=body_02.wing"; },
         "root CEasySkeletonAvatar.strs entry 1 names missing part of body_02.wing"},
        {"character_melee", [](Json& t) { Fields(t, "", "CEasySkeletonAvatar")["scales"] = Json::array(); },
         "root CEasySkeletonAvatar.poss lists hold 2, 2, 0 entries for 2 strs"},
        {"character_borrower", [](Json& t) { Fields(t, "", "CEasySkeleton")["dependSkeletonName"] = "character_none"; },
         "root CEasySkeleton.dependSkeletonName names 'character_none', which is no character"},
        {"character_borrower", [](Json& t) { Node(t, "arm")["name"] = "leg"; },
         "leg CEasySkeletonBone3 has no bone \"leg\" in depend character_melee"},
        {"character_borrower",
         [](Json& t) { Fields(t, "body/j1/j2", "CEasySkeletonJoint")["autoBoneJointName"] = "body.j9"; },
         "body/j1/j2 CEasySkeletonJoint.autoBoneJointName \"body.j9\" has no joint in depend character_melee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // The fixture is read again for each case, so that one break cannot leak into the next.
        Json doc = ReadJson(Fixtures() / (std::string(c.base) + ".json"));
        c.breakIt(doc);
        CDebug::Capture errors;
        const auto faults = CheckText(doc, c.base);
        ASSERT_FALSE(faults.empty());
        EXPECT_TRUE(errors.Contains(c.log)) << errors.Text();
    }
}

TEST_F(TemplateCheckTest, ACharacterIsCheckedOnceEachTimeItsTemplateIsLoaded) {
    GameMode();
    Json doc = ReadJson(Fixtures() / "character_melee.json");
    Fields(doc, "arm/j1", "CEasySkeletonJoint")["rots"] = Json::array();
    // Placing the template in the cache under its key lets Spawn find a character that has no file
    // of its own.
    CMain::resources->cachePrefabs["character_broken"] = platform::Template::Parse(doc.dump(), "character_broken");
    // Opened before the first Spawn, since the report is expected while the character is loaded.
    CDebug::Capture errors;
    ASSERT_NE(Spawn("character_broken"), nullptr);
    platform::Object* hero = Spawn("character_broken");
    ASSERT_NE(hero, nullptr);
    const std::string line = "character_broken: arm/j1 CEasySkeletonJoint.rots has 0 entries, needs 8";
    const std::string& text = errors.Text();
    const auto first = text.find(line);
    ASSERT_NE(first, std::string::npos) << text;
    // The search resumes one character after the first hit, so finding nothing proves that two
    // spawns gave one report.
    EXPECT_EQ(text.find(line, first + 1), std::string::npos);

    // The broken character still plays: its arm holds its pose, nothing reads past a list.
    platform::Object* arm = hero->Find("arm/j1");
    const glm::quat held = arm->transform().localRotation();
    hero->GetComponent<CEasySkeleton>()->DoAction("attack", true, nullptr);
    Frames(120);
    // Exact equality is intended: with an empty rots list the joint must not be written to a
    // different rotation at all during the 120 frames.
    EXPECT_EQ(arm->transform().localRotation(), held);
    EXPECT_NE(hero->Find("body")->transform().localPosition(), glm::vec3(0));
}

}  // namespace

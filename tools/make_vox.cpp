// make_vox: turns the committed voxel grids into model templates and meshes at
// build time, and builds the depend rigs and one character per listed card.
//
//   make_vox OUT_DIR PRELOAD_OUT CHARACTER_LIST GRID...
//
// Each GRID file data/vox/<key>.txt (format in voxel_kit/CVoxGrid.h) becomes
// OUT_DIR/VoxOutput/<key>.json with its meshes. CHARACTER_LIST names one
// character a line ("#" starts a comment):
//   KEY RIG head=PART weapon=PART offhand=PART [projectile=PART] A=#.. B=#.. H=#.. S=#.. [trail=1]
// RIG is melee, ranged, caster or large; parts come from the grids "heads",
// "weapons" and "projectiles", the body from "body_human" recoloured with A, B, H
// and S. A character becomes OUT_DIR/KEY.json borrowing the rig template
// "rig_<RIG>" (written too), and its own model "VoxOutput/KEY_model".
// PRELOAD_OUT gets one "key,path" line per template. A broken grid or list line
// fails the run, naming the file and the line.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/Transform.h"
#include "voxel_kit/CVoxGrid.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Rounds to five decimals to keep the files short, and turns -0.0 into 0.0 so that a zero is
// written in one form only.
json V3(const glm::vec3& v) {
    const auto r = [](float f) {
        const double d = std::round(static_cast<double>(f) * 100000.0) / 100000.0;
        return d == 0.0 ? 0.0 : d;
    };
    return json::array({r(v.x), r(v.y), r(v.z)});
}
// Converts Euler angles to a quaternion written as x, y, z, w, rounded in the same way as V3.
json Q(const glm::vec3& euler) {
    const glm::quat q = platform::Transform::QuatFromEuler(euler);
    const auto r = [](float f) {
        const double d = std::round(static_cast<double>(f) * 100000.0) / 100000.0;
        return d == 0.0 ? 0.0 : d;
    };
    return json::array({r(q.x), r(q.y), r(q.z), r(q.w)});
}

// ---- rigs: frames shared by every character borrowing them ----
//  0-3 stay, 4-5 hit, 6-9 attack, 10-13 cost, 14-17 walk.
constexpr int kFrames = 18;
// Must lie inside the attack frames 6-9: it is the frame after the wind-up, when the arm comes
// forward. CharacterJson hands it to the "shoot_attack" item.
constexpr int kAttackShoot = 8;
// Lies inside the cost frames 10-13, where both arms are raised highest, and goes to the
// "shoot_cost" item.
constexpr int kCostShoot = 12;
// The trail runs from the wind-up of the attack (7) to its last frame (9), so it covers the swing.
// Moving the attack frames means moving these two as well.
constexpr int kTrailAppear = 7;
constexpr int kTrailDisappear = 9;

// One sparse key. The value is an Euler rotation in a joint's list and an offset from rest in a
// bone's list.
struct Key {
    int frame;
    glm::vec3 value;
};
struct JointDef {
    std::string name;      // j1 .. j4
    glm::vec3 position;    // local, fixed
    std::vector<Key> rots;  // Euler keys; other frames are rest
};
// A limb that moves as a whole and carries a chain of joints. The offsets in moves are unscaled,
// while the rest position already includes the rig's scale.
struct BoneDef {
    std::string name;
    glm::vec3 position;      // rest position
    std::vector<Key> moves;  // position offsets from rest
    std::vector<JointDef> joints;
};
// Poses and timing of one kind of body. frameTimes needs one entry for each of the kFrames frames.
struct Rig {
    std::string kind;
    float scale = 1.0f;
    std::vector<float> frameTimes;
    std::vector<BoneDef> bones;
};

// Builds the four joints of a bone: j1 turns at the bone itself, j2 sits at the given offset from
// it, and j3 and j4 stay unturned at j2. Skins hang on j1 and j2.
std::vector<JointDef> Chain(glm::vec3 j2, std::vector<Key> j1Rots, std::vector<Key> j2Rots = {}) {
    return {{"j1", glm::vec3(0.0f), std::move(j1Rots)},
            {"j2", j2, std::move(j2Rots)},
            {"j3", glm::vec3(0.0f), {}},
            {"j4", glm::vec3(0.0f), {}}};
}

Rig MakeRig(const std::string& kind) {
    Rig rig;
    rig.kind = kind;
    rig.scale = kind == "large" ? 1.4f : 1.0f;
    // One time per frame, in frame order. The attack frames 6-9 add up to 0.12 + 0.1 + 0.12 + 0.12
    // = 0.46, or about 0.6 for "large".
    rig.frameTimes = {0.3f, 0.3f, 0.3f, 0.3f, 0.08f, 0.15f, 0.12f, 0.1f, 0.12f,
                      0.12f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f};
    if (kind == "large")
        for (float& t : rig.frameTimes) t *= 1.3f;
    const bool ranged = kind == "ranged";
    const bool caster = kind == "caster";
    std::vector<Key> armR, armL, body, head;
    // stay: a small breath; hit: thrown back; walk: arms swing with the legs.
    body = {{1, {0, 4, 0}}, {3, {0, -4, 0}}, {5, {-18, 0, 0}}};
    head = {{5, {-12, 0, 0}}, {12, {-15, 0, 0}}};
    // The first arm keys use only frames 7, 8 and 9, which leaves the frames added for every kind
    // below free of duplicates.
    if (ranged) {
        armR = {{7, {-90, 0, 0}}, {8, {-95, 0, 0}}, {9, {-80, 0, 0}}};
        armL = {{7, {-90, 0, 0}}, {8, {-90, 0, 0}}, {9, {-80, 0, 0}}};
        body.push_back({7, {0, -20, 0}});
        body.push_back({8, {0, -20, 0}});
    } else if (caster) {
        armR = {{7, {-150, 0, 0}}, {8, {-100, 0, 0}}, {9, {-60, 0, 0}}};
        armL = {{7, {-30, 0, -20}}, {8, {-60, 0, 0}}};
    } else {
        armR = {{7, {-160, 0, 0}}, {8, {-40, 0, 0}}, {9, {-20, 0, 0}}};
        armL = {{7, {-20, 0, 0}}, {8, {-40, 0, 0}}};
        body.push_back({7, {0, -25, 0}});
        body.push_back({8, {12, 20, 0}});
    }
    // Both arms share the hit pose (5) and the raising of the cost pose (11-13), whatever the
    // kind.
    for (auto* arm : {&armR, &armL}) {
        arm->push_back({5, {20, 0, 0}});
        arm->push_back({11, {-120, 0, 0}});
        arm->push_back({12, {-170, 0, 0}});
        arm->push_back({13, {-170, 0, 0}});
    }
    // Arms swing against each other and against the leg on their own side: at frame 15 the right
    // arm is at 25 and the right leg at -25. Frames 14 and 16 have no key, so the limbs pass
    // through rest.
    armR.push_back({15, {25, 0, 0}});
    armR.push_back({17, {-25, 0, 0}});
    armL.push_back({15, {-25, 0, 0}});
    armL.push_back({17, {25, 0, 0}});
    // Body and arms use the same offsets so that the shoulders stay on the torso. The legs have an
    // offset only when hit, which keeps the feet in place while the body bobs. A ranged body does
    // not lunge at frame 8.
    const std::vector<Key> bodyMoves = {{1, {0, 0.03f, 0}},  {3, {0, -0.03f, 0}},
                                        {5, {0, 0, -0.2f}},  {8, {0, 0, ranged ? 0.0f : 0.25f}},
                                        {12, {0, 0.12f, 0}}, {15, {0, 0.05f, 0}},
                                        {17, {0, 0.05f, 0}}};
    const float s = rig.scale;
    // Rest positions are scaled here once. The head joint of a "large" rig thus sits at (1.0 +
    // 0.875) * 1.4 = 2.625 above the ground.
    rig.bones = {
        {"body", glm::vec3(0, 1.0f, 0) * s, bodyMoves, Chain(glm::vec3(0, 0.875f, 0) * s, body, head)},
        {"armR", glm::vec3(0.5f, 1.82f, 0) * s, bodyMoves, Chain(glm::vec3(0, -0.7f, 0) * s, armR)},
        {"armL", glm::vec3(-0.5f, 1.82f, 0) * s, bodyMoves, Chain(glm::vec3(0, -0.7f, 0) * s, armL)},
        {"legR", glm::vec3(0.19f, 1.0f, 0) * s, {{5, {0, 0, -0.1f}}},
         Chain(glm::vec3(0, -1.0f, 0) * s, {{15, {-25, 0, 0}}, {17, {25, 0, 0}}, {8, {-15, 0, 0}}})},
        {"legL", glm::vec3(-0.19f, 1.0f, 0) * s, {{5, {0, 0, -0.1f}}},
         Chain(glm::vec3(0, -1.0f, 0) * s, {{15, {25, 0, 0}}, {17, {-25, 0, 0}}, {8, {15, 0, 0}}})},
    };
    return rig;
}

// The keys may stand in any order, since the whole list is searched. The first key for a frame
// wins, and a frame without one is at rest, that is zero.
glm::vec3 At(const std::vector<Key>& keys, int frame) {
    for (const Key& k : keys)
        if (k.frame == frame) return k.value;
    return glm::vec3(0.0f);
}

// ---- a character: skins, weapon, shoot items, trail sticks ----
struct Character {
    std::string key;
    std::string rig;
    // Holds the key=value words of the line. One-letter keys are colours that ReadList has
    // checked, and the others are plain text.
    std::map<std::string, std::string> opts;
    // Place in the character list, used in messages. The built-in rigs have no line and use 0.
    int line = 0;
};

// Hangs one mesh on a joint. The bone name and joint index must match the rig's BoneDef and the
// position in its joints, or the skin is never placed.
struct Skin {
    std::string bone;
    int joint;  // 0 = j1, 1 = j2
    std::string part;
    glm::vec3 position;
    glm::vec3 euler{0.0f};
};

// Leaves "fields" out altogether when there are none.
json Component(const std::string& type, json fields = json::object()) {
    json c = {{"type", type}};
    if (!fields.empty()) c["fields"] = std::move(fields);
    return c;
}

json Node(const std::string& name, glm::vec3 position, json components, json children = json::array(),
          bool active = true) {
    json n = {{"name", name}, {"position", V3(position)}, {"components", std::move(components)},
              {"children", std::move(children)}};
    // Written only for inactive nodes, so a missing "active" stands for true.
    if (!active) n["active"] = false;
    return n;
}

json MeshSkin(const std::string& name, const std::string& mesh, glm::vec3 pos, glm::vec3 euler) {
    json n = Node(name, pos,
                  json::array({Component("CEasySkeletonBoneSkin"),
                               Component("MeshRenderer", {{"mesh", mesh}, {"material", "Materials/vox_diffuse"}})}));
    if (euler != glm::vec3(0.0f)) n["rotation"] = Q(euler);
    return n;
}

// A character template. Without borrows it is the rig itself (its data is played);
// otherwise it borrows rig_<kind> and keeps zero offsets of the rig's length.
json CharacterJson(const std::string& key, const Rig& rig, bool borrows, const std::string& model,
                   const std::string& weapon, const std::string& offhand, const std::string& projectile,
                   bool trail, const vox::Grid& weapons) {
    // Sizes of the template's own offsets follow the rig, as its bone positions do.
    const float s = rig.scale;
    json root;
    root["name"] = key;
    json player = {{"maxFrameCount", kFrames}, {"defaultAct", "stay"}, {"speed", 1}};
    // The rig itself carries the real times and the first and last frame of each act. These
    // strings must agree with the frame table at kFrames and with the keys in MakeRig.
    if (!borrows) {
        player["frameTimes"] = rig.frameTimes;
        player["actStay"] = "0,3";
        player["actWalk"] = "14,17";
        player["actHit"] = "4,5";
        player["actAttack"] = "6,9";
        player["actCost"] = "10,13";
    } else {
        // A borrower has as many frames as the rig, but zero times and empty acts.
        player["frameTimes"] = std::vector<float>(kFrames, 0.0f);
        for (const char* act : {"actStay", "actWalk", "actHit", "actAttack", "actCost"}) player[act] = "";
    }
    root["components"] = json::array(
        {Component("CEasySkeleton", {{"dependSkeletonName", borrows ? "rig_" + rig.kind : ""}}),
         Component("CEasySkeletonFramePlayer", player), Component("CEasySkeletonVoxLoader")});

    // Joint 1 of the body is the neck, and joint 1 of an arm is the hand. Left and right limbs use
    // the same part, so the model needs just one arm and one leg.
    std::vector<Skin> skins = {{"body", 0, "torso", {0, 0, 0}},      {"body", 1, "head", {0, 0, 0}},
                               {"armR", 0, "arm", {0, 0, 0}},        {"armL", 0, "arm", {0, 0, 0}},
                               {"legR", 0, "leg", {0, 0, 0}},        {"legL", 0, "leg", {0, 0, 0}}};
    // An empty name means no weapon, either by choice or because its part was missing, and then no
    // skin may refer to it.
    if (!weapon.empty()) skins.push_back({"armR", 1, "weapon", {0, 0, 0.06f * s}});
    if (!offhand.empty())
        skins.push_back({"armL", 1, "offhand", {0, 0, 0.06f * s}});

    json children = json::array();
    for (const BoneDef& b : rig.bones) {
        json joints = json::array();
        std::vector<std::string> paths;
        // Collects the path of each joint from the root, such as "armR/j1" and "armR/j1/j2".
        // References to nodes use these paths, so they must follow the nesting built below.
        std::string path = b.name;
        for (const JointDef& j : b.joints) {
            path += "/" + j.name;
            paths.push_back(path);
        }
        // Builds j4 up to j1 so each joint nests its successor.
        json inner;
        for (int i = static_cast<int>(b.joints.size()) - 1; i >= 0; --i) {
            const JointDef& j = b.joints[i];
            json rots = json::array();
            // Writes a rotation for every frame, even for a borrower, whose rotations are all
            // zero.
            for (int f = 0; f < kFrames; ++f) rots.push_back(Q(borrows ? glm::vec3(0) : At(j.rots, f)));
            json kids = json::array();
            for (const Skin& sk : skins) {
                if (sk.bone != b.name || sk.joint != i) continue;
                // The name after the dot must be a part name that CharacterModel gave to the
                // model, such as "torso" or "weapon".
                const std::string mesh = "VoxOutput/" + model + "." + sk.part;
                json skin = MeshSkin(model + "." + sk.part, mesh, sk.position, sk.euler);
                if (sk.part == "weapon" && trail) {
                    // Trail sticks sweep between the blade's base and its tip.
                    const vox::GridPart* wp = weapons.Part(weapon);
                    // Length of the weapon in front of its grip along z. With 20 cells, the pivot
                    // at 4, a unit of 0.05 and scale 1 it is (20 - 4) * 0.05 = 0.8, so the two
                    // tips lie at 0.28 and 0.8. A part that is not found counts as 1.
                    const float len = wp ? (wp->Size().z - wp->pivot.z) * weapons.unit * s : 1.0f;
                    // The two references spell out the path of the nodes "tip1" and "tip2" added
                    // just below, so the names must change together.
                    skin["components"].push_back(Component(
                        "CMeshTrailStick",
                        {{"t1", {{"ref", paths[i] + "/" + model + ".weapon/tip1"}}},
                         {"t2", {{"ref", paths[i] + "/" + model + ".weapon/tip2"}}},
                         {"maxLength", 1.0},
                         {"secToFull", 0.08},
                         {"secDisappear", 0.2},
                         {"appearIndex", kTrailAppear},
                         {"disappearIndex", kTrailDisappear}}));
                    skin["children"] = json::array({Node("tip1", {0, 0, len * 0.35f}, json::array()),
                                                    Node("tip2", {0, 0, len}, json::array())});
                }
                kids.push_back(skin);
            }
            // Still null for j4, the innermost joint, which has no successor to nest.
            if (!inner.is_null()) kids.push_back(inner);
            // Replaces inner only after kids has taken a copy of the old one. After the loop it
            // holds j1 with the whole chain inside.
            inner = Node(j.name, j.position,
                         json::array({Component("CEasySkeletonJoint",
                                                {{"rots", rots},
                                                 {"bigArcSetting", json::array()},
                                                 {"addAngles", json::array()},
                                                 {"fireSettings", ""},
                                                 {"autoBoneJointName", b.name + "." + j.name}})}),
                         kids);
        }
        // Lists the joints from j1 to j4, the order of the chain.
        for (const std::string& p : paths) joints.push_back({{"ref", p}});
        json poss = json::array();
        // Writes full positions, not offsets: the body of a "large" rig at frame 12 is at 1.4 +
        // 0.12 * 1.4 = 1.568. A borrower writes zeros.
        for (int f = 0; f < kFrames; ++f)
            poss.push_back(V3(borrows ? glm::vec3(0) : b.position + At(b.moves, f) * s));
        children.push_back(Node(b.name, b.position,
                                json::array({Component("CEasySkeletonBone3", {{"joints", joints}, {"poss", poss}})}),
                                json::array({inner})));
    }
    // Shoot items: one reached by "attack", one by "cost"; a projectile for ranged cards.
    for (const auto& [name, frame] : {std::pair<const char*, int>{"shoot_attack", kAttackShoot},
                                      std::pair<const char*, int>{"shoot_cost", kCostShoot}}) {
        json fields = {{"flyDistancePerSec", 30}, {"curvePower", projectile == "arrow" ? 0.3 : 0.0},
                       {"shootFrameIndex", frame}};
        json kids = json::array();
        // Without a projectile the shoot item keeps its frame but has neither a "shootObject" nor
        // a child. With one, the reference must match the "missile" node, which starts inactive.
        if (!projectile.empty()) {
            fields["shootObject"] = {{"ref", std::string(name) + "/missile"}};
            kids.push_back(Node("missile", {0, 0, 0},
                                json::array({Component("MeshRenderer",
                                                       {{"mesh", "VoxOutput/projectiles." + projectile},
                                                        {"material", "Materials/vox_diffuse"}})}),
                                json::array(), false));
        }
        // Sits in front of the chest and grows with the rig: for "large" it is at height 1.82 and
        // 1.12 forward.
        children.push_back(Node(name, glm::vec3(0, 1.3f, 0.8f) * s,
                                json::array({Component("CEasySkeletonShootItem", fields)}), kids));
    }
    root["children"] = children;
    return root;
}

// The character's own model: the body recoloured, its head, weapon and off-hand.
vox::Grid CharacterModel(const Character& c, const std::map<std::string, vox::Grid>& grids,
                         const std::string& listFile, std::string& weaponOut, std::string& offOut) {
    // A missing grid ends the run with the list file and line, whereas a missing part inside a
    // grid only prints a warning in add.
    const auto grid = [&](const std::string& key) -> const vox::Grid& {
        auto it = grids.find(key);
        if (it == grids.end()) throw vox::GridError(listFile, c.line, "grid " + key + " missing");
        return it->second;
    };
    const vox::Grid& body = grid("body_human");
    vox::Grid model;
    // The whole model takes the body's cell size, so heads and weapons are expected in cells of
    // that size too.
    model.unit = body.unit;
    // Symbols are re-based per source grid so palettes never clash.
    const auto add = [&](const vox::Grid& src, const std::string& part, const std::string& as,
                         const std::map<char, std::string>& recolour) {
        const vox::GridPart* p = src.Part(part);
        if (!p) {
            std::cerr << listFile << ":" << c.line << ": " << c.key << ": part " << part
                      << " missing, its skin is left out\n";
            return false;
        }
        // Maps each symbol of the source grid to the symbol its colour has in the model.
        std::map<char, char> remap;
        for (const auto& [sym, colour] : src.palette) {
            // The palette only grows, so its size gives a symbol not used yet: with three colours
            // so far the next one is 'D'.
            const char fresh = static_cast<char>('A' + model.palette.size());
            glm::vec3 col = colour;
            if (auto r = recolour.find(sym); r != recolour.end()) {
                // Skips the '#'. ReadList has already made sure that six hex digits follow:
                // "#FF8000" becomes about (1, 0.502, 0).
                const unsigned long v = std::stoul(r->second.substr(1), nullptr, 16);
                col = glm::vec3((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff) / 255.0f;
            }
            // Reuses an equal colour, so a model keeps a short palette.
            char found = 0;
            for (const auto& [s2, c2] : model.palette)
                if (c2 == col) found = s2;
            if (!found) {
                model.palette[fresh] = col;
                found = fresh;
            }
            remap[sym] = found;
        }
        // Works on a copy, because the source grids are shared by all characters and must keep
        // their own symbols.
        vox::GridPart copy = *p;
        copy.name = as;
        // Rewrites the cells to the model's symbols and leaves '.' as it is. A symbol that the
        // source palette lacks makes at() throw, which ends the run in main.
        for (auto& layer : copy.layers)
            for (std::string& row : layer)
                for (char& ch : row)
                    if (ch != '.') ch = remap.at(ch);
        model.parts.push_back(std::move(copy));
        return true;
    };
    std::map<char, std::string> bodyColours, headColours;
    // Colours the list does not give stay as the body grid has them.
    for (const char* k : {"A", "B", "S"})
        if (c.opts.count(k)) bodyColours[k[0]] = c.opts.at(k);
    if (c.opts.count("S")) headColours['S'] = c.opts.at("S");
    if (c.opts.count("H")) headColours['H'] = c.opts.at("H");
    // The heads use their symbol 'B' for what the character calls A, so headgear matches the main
    // colour of the clothes.
    if (c.opts.count("A")) headColours['B'] = c.opts.at("A");
    for (const char* part : {"torso", "arm", "leg"}) add(body, part, part, bodyColours);
    // A character without a head option gets the part "bare".
    add(grid("heads"), c.opts.count("head") ? c.opts.at("head") : "bare", "head", headColours);
    std::map<char, std::string> weaponColours;
    if (c.opts.count("A")) weaponColours['A'] = c.opts.at("A");
    // Treats a missing option and "-" alike as none.
    const auto opt = [&](const char* k) {
        auto it = c.opts.find(k);
        return it == c.opts.end() || it->second == "-" ? std::string() : it->second;
    };
    weaponOut = opt("weapon");
    offOut = opt("offhand");
    // The "weapons" grid is looked up only when a weapon is named, so unarmed characters work
    // without it. If the part is missing, the name is cleared so that CharacterJson adds no skin
    // for a mesh that does not exist.
    if (!weaponOut.empty() && !add(grid("weapons"), weaponOut, "weapon", weaponColours)) weaponOut.clear();
    if (!offOut.empty() && !add(grid("weapons"), offOut, "offhand", weaponColours)) offOut.clear();
    return model;
}

// Creates the folder when needed and throws on failure, which main turns into exit code 1.
void WriteJson(const fs::path& path, const json& j) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path);
    out << j.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Throws at the first bad line, so a returned list has passed every check below.
std::vector<Character> ReadList(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw vox::GridError(file, 0, "cannot read");
    std::vector<Character> out;
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        ++no;
        std::istringstream words(line);
        Character c;
        c.line = no;
        // A '#' opens a comment only at the first word of a line, since colours further on contain
        // one too. Blank lines are skipped as well.
        if (!(words >> c.key) || c.key[0] == '#') continue;
        if (!(words >> c.rig)) throw vox::GridError(file, no, "needs a rig");
        if (c.rig != "melee" && c.rig != "ranged" && c.rig != "caster" && c.rig != "large")
            throw vox::GridError(file, no, "unknown rig " + c.rig);
        // The key becomes a file name and a resource name, hence the check.
        if (vox::IsBadModelName(c.key)) throw vox::GridError(file, no, "bad key " + c.key);
        std::string w;
        while (words >> w) {
            const auto eq = w.find('=');
            if (eq == std::string::npos || eq == 0) throw vox::GridError(file, no, "bad option " + w);
            const std::string k = w.substr(0, eq), v = w.substr(eq + 1);
            // Any one-letter option is taken for a colour and must read like "#1A2B3C".
            // CharacterModel relies on this when it converts the digits.
            if (k.size() == 1) {
                if (v.size() != 7 || v[0] != '#' ||
                    v.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
                    throw vox::GridError(file, no, "bad colour " + w);
            }
            // When an option is given twice, the last one counts.
            c.opts[k] = v;
        }
        // Two characters with one key would write the same files.
        for (const Character& o : out)
            if (o.key == c.key) throw vox::GridError(file, no, "character " + c.key + " repeated");
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: make_vox OUT_DIR PRELOAD_OUT CHARACTER_LIST GRID...\n";
        return 2;
    }
    const std::string outDir = argv[1];
    try {
        // Sorted by key, so the preload lines for grids do not depend on the order of the
        // arguments.
        std::map<std::string, vox::Grid> grids;
        std::vector<std::string> preload;
        for (int i = 4; i < argc; ++i) {
            const fs::path path = argv[i];
            const std::string key = path.stem().string();
            if (vox::IsBadModelName(key)) throw vox::GridError(path.string(), 0, "bad key " + key);
            grids.emplace(key, vox::ParseGridFile(path.string()));
        }
        // Starts writing only after every grid has been parsed, so a broken grid stops the run
        // before any output.
        for (const auto& [key, grid] : grids) {
            vox::WriteModel(outDir, key, grid);
            preload.push_back(key + ",VoxOutput/" + key);
        }
        const std::string listFile = argv[3];
        const auto list = ReadList(listFile);
        // An empty grid to refer to when there is no "weapons" file. It must live as long as the
        // reference below.
        const vox::Grid noWeapons;
        const vox::Grid& weapons = grids.count("weapons") ? grids.at("weapons") : noWeapons;
        // All four rigs are written, whether or not a listed character uses them, so "rig_<kind>"
        // can be relied on.
        for (const char* kind : {"melee", "ranged", "caster", "large"}) {
            const Rig rig = MakeRig(kind);
            const std::string key = std::string("rig_") + kind;
            // Gives the rig a plain body in the grids' own colours with the head "hair" and empty
            // hands.
            const Character plain{key, kind, {{"head", "hair"}, {"weapon", "-"}, {"offhand", "-"}}, 0};
            std::string weapon, off;
            const vox::Grid model = CharacterModel(plain, grids, listFile, weapon, off);
            vox::WriteModel(outDir, key + "_model", model, rig.scale);
            preload.push_back(key + "_model,VoxOutput/" + key + "_model");
            // Passes false for borrows, so this template holds the real poses that the characters
            // refer to.
            WriteJson(fs::path(outDir) / (key + ".json"),
                      CharacterJson(key, rig, false, key + "_model", "", "", "", false, weapons));
            preload.push_back(key + "," + key);
        }
        for (const Character& c : list) {
            // Built by the same function as the borrowed rig, so bone positions and scale agree
            // with it.
            const Rig rig = MakeRig(c.rig);
            std::string weapon, off;
            const vox::Grid model = CharacterModel(c, grids, listFile, weapon, off);
            const std::string modelKey = c.key + "_model";
            vox::WriteModel(outDir, modelKey, model, rig.scale);
            preload.push_back(modelKey + ",VoxOutput/" + modelKey);
            std::string projectile = c.opts.count("projectile") ? c.opts.at("projectile") : "";
            // Unlike a missing weapon, an unknown projectile ends the run.
            if (!projectile.empty() && (!grids.count("projectiles") || !grids.at("projectiles").Part(projectile)))
                throw vox::GridError(listFile, c.line, "unknown projectile " + projectile);
            // Needs a weapon that was really found, because the trail hangs on the weapon's skin.
            const bool trail = c.opts.count("trail") && c.opts.at("trail") == "1" && !weapon.empty();
            WriteJson(fs::path(outDir) / (c.key + ".json"),
                      CharacterJson(c.key, rig, true, modelKey, weapon, off, projectile, trail, weapons));
            preload.push_back(c.key + "," + c.key);
        }
        // The preload list is written last, so a run that fails earlier leaves the previous one as
        // it was.
        fs::create_directories(fs::path(argv[2]).parent_path());
        std::ofstream out(argv[2]);
        for (const std::string& l : preload) out << l << "\n";
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "make_vox: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

/*
 * Judges a character template and turns each problem into one line of text. Run() resolves the
 * depend skeleton first, because whether one was found decides which rules apply: a character that
 * stands alone is held to its own frame player and list lengths, a borrower to having counterparts
 * in the depend. The frame count passes from CheckPlayer into CheckBones, and the faults gather in
 * one Checker's list in the order they are found. Checking carries on after a fault, so one call
 * can report several, and Check() logs them before returning them.
 */
#include "voxel_kit/CEasySkeletonCheck.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <set>

#include "core/CDebug.h"
#include "voxel_kit/CEasySkeleton.h"
#include "voxel_kit/CEasySkeletonBone3.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"
#include "voxel_kit/CEasySkeletonShootItem.h"
#include "voxel_kit/CUtilVox.h"

namespace {

// Both ends are inclusive frame indexes counted from 0, so "3,3" is an action of one frame.
struct Range {
    int start = 0;
    int end = 0;
};

// The whole text must be one decimal int. "-3" parses and is left to the caller's range test;
// "+3", " 3", "12x", an empty text and a number too large for int all fail.
bool ParseInt(std::string_view s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // from_chars stops quietly at the first character it can't use, so p == end is what rejects
    // "12x".
    return !s.empty() && ec == std::errc() && p == end;
}

// "a,b" with whole numbers; false for anything else.
bool ParseRange(const std::string& text, Range& r) {
    const auto comma = text.find(',');
    // Exactly one comma is accepted: "4" and "4,5,6" both fail here. On failure r may already hold
    // a start, so callers use it only after true.
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return false;
    return ParseInt(std::string_view(text).substr(0, comma), r.start) &&
           ParseInt(std::string_view(text).substr(comma + 1), r.end);
}

// "." and "=" are separators elsewhere: joint keys are "<bone>.<joint>" and avatar entries split
// at "=". With dots allowed, bone "a.b" with joint "c" and bone "a" with joint "b.c" would share
// the key "a.b.c".
bool BadName(const std::string& name) {
    return name.empty() || name.find_first_of(".=") != std::string::npos;
}

// Serves one check and is then dropped. It holds the key and the root by reference, so both must
// outlive it.
class Checker {
public:
    Checker(const std::string& key, const platform::Object& root) : key_(key), root_(root) {}

    std::vector<std::string> Run();

private:
    // Walks up the parents and puts each name in front, stopping below the root: a joint may read
    // "body/j1". The root itself is recognised by address, not by name.
    std::string PathOf(const platform::Object& o) const {
        if (&o == &root_) return "root";
        std::string path = o.name();
        for (const platform::Object* p = o.parent(); p && p != &root_; p = p->parent())
            path = p->name() + "/" + path;
        return path;
    }
    // field is the component, optionally with ".member", and what is a format of its own, giving
    // for instance "hero: body CEasySkeletonBone3.poss has 6 entries, needs 8".
    template <typename... Args>
    void Fault(const platform::Object& o, const char* field, fmt::format_string<Args...> what,
               Args&&... args) {
        faults_.push_back(fmt::format("{}: {} {} {}", key_, PathOf(o), field,
                                      fmt::format(what, std::forward<Args>(args)...)));
    }
    void CheckPlayer(const CEasySkeletonFramePlayer& fp, const CEasySkeleton* depend);
    void CheckBones(int frames, bool borrows);
    void CheckAvatars();
    void CheckDepend(const CEasySkeleton& depend);

    const std::string& key_;
    const platform::Object& root_;
    std::vector<std::string> faults_;
};

// A missing component is a fault but doesn't end the run; only the checks that need that component
// are skipped.
std::vector<std::string> Checker::Run() {
    auto* sk = root_.GetComponent<CEasySkeleton>();
    auto* fp = root_.GetComponent<CEasySkeletonFramePlayer>();
    if (!fp) Fault(root_, "CEasySkeletonFramePlayer", "is missing beside CEasySkeleton");
    if (!root_.GetComponent<CEasySkeletonVoxLoader>())
        Fault(root_, "CEasySkeletonVoxLoader", "is missing beside CEasySkeleton");
    const CEasySkeleton* depend = nullptr;
    if (sk && !sk->dependSkeletonName.empty()) {
        // Caught before the lookup, so depend stays null and the template is still checked as one
        // that plays its own data. The same holds when the name below leads to no character.
        if (sk->dependSkeletonName == key_) {
            Fault(root_, "CEasySkeleton.dependSkeletonName", "names the template itself");
        } else {
            auto templ = CUtil::SafeGetSkeletonPrefab(sk->dependSkeletonName);
            platform::Object* proto = CUtil::GetVoxPrototype(templ, sk->dependSkeletonName);
            depend = proto ? proto->GetComponent<CEasySkeleton>() : nullptr;
            if (!depend)
                Fault(root_, "CEasySkeleton.dependSkeletonName", "names '{}', which is no character",
                      sk->dependSkeletonName);
        }
    }
    if (fp) CheckPlayer(*fp, depend);
    if (depend) CheckDepend(*depend);
    CheckAvatars();
    return faults_;
}

// Picks the frame player whose data will be played, checks it if it is the template's own, then
// hands its frame count to CheckBones.
void Checker::CheckPlayer(const CEasySkeletonFramePlayer& own, const CEasySkeleton* depend) {
    // A borrower plays the depend's data: its own frame player is not checked.
    const CEasySkeletonFramePlayer* dfp =
        depend ? depend->object().GetComponent<CEasySkeletonFramePlayer>() : nullptr;
    if (depend && !dfp) return;  // the depend's own check names it
    const CEasySkeletonFramePlayer& fp = dfp ? *dfp : own;
    const int frames = fp.maxFrameCount;
    if (!depend) {
        if (frames < 1) Fault(root_, "CEasySkeletonFramePlayer.maxFrameCount", "is {}, needs 1 or more", frames);
        // The size is cast to int, not the count to unsigned: a negative maxFrameCount would
        // otherwise turn into a huge number. Extra entries are accepted.
        if (static_cast<int>(fp.frameTimes.size()) < frames)
            Fault(root_, "CEasySkeletonFramePlayer.frameTimes", "has {} entries, needs {}",
                  fp.frameTimes.size(), frames);
        // Written as a negated >= so that NaN, which fails every comparison, is reported too. The
        // speed test below works the same way.
        for (std::size_t i = 0; i < fp.frameTimes.size(); ++i)
            if (!(fp.frameTimes[i] >= 0.0f))
                Fault(root_, "CEasySkeletonFramePlayer.frameTimes", "entry {} is {}, needs 0 or more",
                      i, fp.frameTimes[i]);
        if (!(fp.speed > 0.0f))
            Fault(root_, "CEasySkeletonFramePlayer.speed", "is {}, needs more than 0", fp.speed);
        struct Act {
            const char* field;
            const std::string* text;
            bool required;
        };
        // The flag marks actions that must be present. An empty actWalk is passed over, but one
        // that is filled in must be as valid as the rest.
        const Act acts[] = {{"CEasySkeletonFramePlayer.actStay", &fp.actStay, true},
                            {"CEasySkeletonFramePlayer.actWalk", &fp.actWalk, false},
                            {"CEasySkeletonFramePlayer.actHit", &fp.actHit, true},
                            {"CEasySkeletonFramePlayer.actAttack", &fp.actAttack, true},
                            {"CEasySkeletonFramePlayer.actCost", &fp.actCost, true}};
        const auto shootItems = root_.GetComponentsInChildren<CEasySkeletonShootItem>(true);
        for (const Act& a : acts) {
            if (a.text->empty() && !a.required) continue;
            Range r;
            if (!ParseRange(*a.text, r)) {
                Fault(root_, a.field, "is \"{}\", needs \"start,end\"", *a.text);
                continue;
            }
            // With 10 frames "0,9" passes and "0,10" fails. When frames is 0 or less, no range can
            // pass.
            if (r.start < 0 || r.end < r.start || r.end >= frames) {
                Fault(root_, a.field, "is \"{}\", needs 0 <= start <= end < {}", *a.text, frames);
                continue;
            }
            // The two attack actions are told apart by the address of their text, so acts must
            // point at the player's own members and not at copies.
            const bool attack = a.text == &fp.actAttack || a.text == &fp.actCost;
            if (!attack) continue;
            bool reached = false;
            // Both ends count: for "4,8" a shoot item on frame 4 or frame 8 is enough.
            for (const CEasySkeletonShootItem* s : shootItems)
                reached = reached || (s->shootFrameIndex >= r.start && s->shootFrameIndex <= r.end);
            if (!reached)
                Fault(root_, a.field, "\"{}\" reaches no CEasySkeletonShootItem.shootFrameIndex",
                      *a.text);
        }
        if (fp.defaultAct != "stay" && fp.defaultAct != "walk" && fp.defaultAct != "hit" &&
            fp.defaultAct != "attack" && fp.defaultAct != "cost")
            Fault(root_, "CEasySkeletonFramePlayer.defaultAct", "is \"{}\", no action of the five",
                  fp.defaultAct);
    }
    CheckBones(frames, depend != nullptr);
}

// borrows turns off the list length rules only; names, keys, joint links, zero rotations and fire
// settings are checked either way.
void Checker::CheckBones(int frames, bool borrows) {
    std::set<std::string> boneNames, jointKeys;
    for (const CEasySkeletonBone3* b : root_.GetComponentsInChildren<CEasySkeletonBone3>(true)) {
        const platform::Object& o = b->object();
        if (BadName(o.name()))
            Fault(o, "CEasySkeletonBone3", "name \"{}\" is empty or holds \".\" or \"=\"", o.name());
        // insert() reports false for a name already present, so the first bone passes and the
        // later ones are named as duplicates.
        if (!boneNames.insert(o.name()).second)
            Fault(o, "CEasySkeletonBone3", "name \"{}\" is used by another bone", o.name());
        if (!borrows && static_cast<int>(b->poss.size()) < frames)
            Fault(o, "CEasySkeletonBone3.poss", "has {} entries, needs {}", b->poss.size(), frames);
        if (b->joints.size() > static_cast<std::size_t>(CEasySkeletonBone3::kMaxJoints))
            Fault(o, "CEasySkeletonBone3.joints", "has {} entries, at most {}", b->joints.size(),
                  CEasySkeletonBone3::kMaxJoints);
        for (std::size_t i = 0; i < b->joints.size(); ++i)
            if (!b->joints[i]) Fault(o, "CEasySkeletonBone3.joints", "entry {} links no joint", i);
    }
    for (const CEasySkeletonJoint* j : root_.GetComponentsInChildren<CEasySkeletonJoint>(true)) {
        const platform::Object& o = j->object();
        const std::string key = j->GetBoneJointName();
        if (BadName(o.name()))
            Fault(o, "CEasySkeletonJoint", "name \"{}\" is empty or holds \".\" or \"=\"", o.name());
        if (key.empty()) Fault(o, "CEasySkeletonJoint", "has no CEasySkeletonBone3 above it");
        if (!key.empty() && !jointKeys.insert(key).second)
            Fault(o, "CEasySkeletonJoint", "key \"{}\" is used by another joint", key);
        // The stored key is compared with one built from the hierarchy, so renaming a bone or
        // joint, or moving the joint to another bone, shows up here until the stored key is
        // updated.
        if (j->autoBoneJointName != key)
            Fault(o, "CEasySkeletonJoint.autoBoneJointName", "is \"{}\", needs \"{}\"",
                  j->autoBoneJointName, key);
        if (!borrows && static_cast<int>(j->rots.size()) < frames)
            Fault(o, "CEasySkeletonJoint.rots", "has {} entries, needs {}", j->rots.size(), frames);
        // The squared length is tested, so 1e-6 means a length below 0.001. Such a quaternion
        // can't be normalised into a usable rotation.
        for (std::size_t i = 0; i < j->rots.size(); ++i)
            if (glm::dot(j->rots[i], j->rots[i]) < 1e-6f)
                Fault(o, "CEasySkeletonJoint.rots", "entry {} is no rotation (zero length)", i);
        std::vector<int> starts, ends;
        // Run just to see whether it throws. The parsed starts and ends are dropped, and they
        // aren't compared with the frame count.
        try {
            j->CalcFireSetting(starts, ends);
        } catch (const std::exception&) {
            Fault(o, "CEasySkeletonJoint.fireSettings", "\"{}\" holds a part that is no integer",
                  j->fireSettings);
        }
    }
}

// Goes one way: what this character has must exist in the depend, while extra bones or joints of
// the depend are no fault.
void Checker::CheckDepend(const CEasySkeleton& depend) {
    const platform::Object& d = depend.object();
    std::set<std::string> bones, joints;
    for (const CEasySkeletonBone3* b : d.GetComponentsInChildren<CEasySkeletonBone3>(true))
        bones.insert(b->object().name());
    // Joints are matched by their stored keys on both sides, so a stale key can fail here even
    // where the hierarchies agree.
    for (const CEasySkeletonJoint* j : d.GetComponentsInChildren<CEasySkeletonJoint>(true))
        joints.insert(j->autoBoneJointName);
    for (const CEasySkeletonBone3* b : root_.GetComponentsInChildren<CEasySkeletonBone3>(true))
        if (!bones.count(b->object().name()))
            Fault(b->object(), "CEasySkeletonBone3", "has no bone \"{}\" in depend {}",
                  b->object().name(), d.name());
    for (const CEasySkeletonJoint* j : root_.GetComponentsInChildren<CEasySkeletonJoint>(true))
        if (!joints.count(j->autoBoneJointName))
            Fault(j->object(), "CEasySkeletonJoint.autoBoneJointName", "\"{}\" has no joint in depend {}",
                  j->autoBoneJointName, d.name());
}

void Checker::CheckAvatars() {
    for (const CEasySkeletonAvatar* a : root_.GetComponentsInChildren<CEasySkeletonAvatar>(true)) {
        const platform::Object& o = a->object();
        const std::size_t n = a->strs.size();
        // The four lists run in parallel. The loop below reads strs alone, so a mismatch can't
        // take it out of range.
        if (a->poss.size() != n || a->angs.size() != n || a->scales.size() != n)
            Fault(o, "CEasySkeletonAvatar.poss", "lists hold {}, {}, {} entries for {} strs",
                  a->poss.size(), a->angs.size(), a->scales.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& s = a->strs[i];
            const auto eq = s.find('=');
            if (eq == std::string::npos) {
                Fault(o, "CEasySkeletonAvatar.strs", "entry {} \"{}\" has no \"=\"", i, s);
                continue;
            }
            // For "hat=box.lid" the model is "box.lid", its key "box" and the part looked up
            // "lid". Only the first "=" and the first "." split.
            const std::string model = s.substr(eq + 1);
            const auto dot = model.find('.');
            // Without a dot, find() gives npos and substr() takes the whole text, so the model can
            // still be looked up before the missing part is reported.
            const std::string modelKey = model.substr(0, dot);
            auto templ = CUtil::SafeGetVoxPrefab(modelKey);
            if (!templ) {
                Fault(o, "CEasySkeletonAvatar.strs", "entry {} names missing model {}", i, modelKey);
            } else if (dot == std::string::npos || !templ->Child(model.substr(dot + 1))) {
                Fault(o, "CEasySkeletonAvatar.strs", "entry {} names missing part of {}", i, model);
            }
        }
    }
}

}  // namespace

// The Checker is a temporary that ends with this statement; Run() returns a copy of its list, so
// the faults outlive it.
std::vector<std::string> CEasySkeletonCheck::Check(const std::string& key,
                                                   const platform::Object& root) {
    std::vector<std::string> faults = Checker(key, root).Run();
    for (const std::string& f : faults) CDebug::LogError(f);
    return faults;
}

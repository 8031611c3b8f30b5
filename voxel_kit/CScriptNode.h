#pragma once
// A hand-driven timeline that moves one transform and calls functions at set
// times. Nodes play one after another, each lasting as long as its longest
// content (a timed move, an instant placement, a callback or a delay); the
// owner advances the clock with ManualUpdate and nothing runs by itself.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

class CScriptNode;
using CScriptNodePtr = std::shared_ptr<CScriptNode>;

class CScriptNodeContent {
public:
    // Runs with the content's node; false stops the rest of that update.
    using ScriptNodeDelegate = std::function<bool(CScriptNode*)>;

    int runtimeId = 0;
    CScriptNode* pNode = nullptr;
    std::string opt = "n";  // "m" move, "f" callback, "d" delay, "n" nothing
    float sec = 0.0f;
    glm::vec3 _moveDstPosition{0.0f};
    bool _moveFinished = false;
    std::string _funcName = "请命名函数";
    ScriptNodeDelegate _funcCallback;
    bool _funcExeced = false;

    explicit CScriptNodeContent(CScriptNode* node);
    // Progress through the content, 0 to 1; a content without length is done
    // once the clock is past its node's start.
    float CalcPercent(float passedSec) const;
    bool IsFinish(float passedSec) const;
    void ResetFinishFlags();
};
using CScriptNodeContentPtr = std::shared_ptr<CScriptNodeContent>;

class CScriptNode {
public:
    float startSec = 0.0f;
    float maxSec = 0.0f;
    platform::Handle<platform::Object> attchTransform;  // not used by the timeline
    bool bCreateInRuntime = false;
    int runtimeId = 0;

    CScriptNode();
    void SetStartSec(float s) { startSec = s; }
    float GetStartSec() const { return startSec; }
    float GetFinishSec() const { return startSec + maxSec; }
    void AddContent(CScriptNodeContentPtr content);
    const std::vector<CScriptNodeContentPtr>& GetContents() const { return contents; }
    // Past its end and every content found finished once (the finding latches).
    bool IsFinish(float passedSec);
    bool IsTimeOut(float passedSec) const { return startSec + maxSec < passedSec; }
    bool IsMatchRunTime(float passedSec) const { return passedSec >= startSec; }
    bool IsAllContentFinish(float passedSec) const;
    void ArrangeContents();
    void ResetContents();
    // The node and its contents as one message log line (debug switch on only).
    void DumpContents() const;

private:
    std::vector<CScriptNodeContentPtr> contents;
    bool bAllContentExec100Step = false;
};

class CScriptNodeList {
public:
    static bool bDebugLogArrangeInfo;

    float passedSec = 0.0f;
    int runtimeId = 0;

    CScriptNodeList();

    CScriptNodePtr AppendMove(const glm::vec3& dstPos, float sec);
    CScriptNodePtr AppendCallback(const std::string& funcName, CScriptNodeContent::ScriptNodeDelegate func);
    CScriptNodePtr AppendDelay(float delaySec);
    void JoinMove(const glm::vec3& dstPos, float sec);
    void JoinCallback(const std::string& funcName, CScriptNodeContent::ScriptNodeDelegate func);
    void JoinMove(const CScriptNodePtr& node, const glm::vec3& dstPos, float sec);
    void JoinCallback(const CScriptNodePtr& node, const std::string& funcName,
                      CScriptNodeContent::ScriptNodeDelegate func);
    CScriptNodePtr AppendMoveAfterNode(const CScriptNodePtr& theNode, const glm::vec3& dstPos, float sec);
    CScriptNodePtr AppendCallbackAfterNode(const CScriptNodePtr& theNode, const std::string& funcName,
                                           CScriptNodeContent::ScriptNodeDelegate func);
    CScriptNodePtr AppendDelayAfterNode(const CScriptNodePtr& theNode, float delaySec);
    void InsertMove(float startSec, const glm::vec3& dstPos, float sec);
    void InsertCallback(float startSec, CScriptNodeContent::ScriptNodeDelegate func);
    void InsertDelay(float startSec, float delaySec);
    static void AddScriptMove(const CScriptNodePtr& node, const glm::vec3& dstPos, float sec);
    static void AddScriptCallback(const CScriptNodePtr& node, const std::string& funcName,
                                  CScriptNodeContent::ScriptNodeDelegate func);
    static void AddScriptDelay(const CScriptNodePtr& node, float delaySec);
    CScriptNodePtr GetLastNode() const;
    CScriptNodePtr GetLastNodeIfNullCreateIt();
    CScriptNodePtr AppendNodeWithLastNode();
    CScriptNodePtr AppendNodeAfterNode(const CScriptNodePtr& followNode);

    void ManualUpdate(float sec);
    std::vector<CScriptNodePtr> GetNodes();
    void ArrangeNodes();
    void Clear();
    void Pause() { bPaused = true; }
    void Play() { bPaused = false; }
    void TogglePause() { bPaused = !bPaused; }
    bool IsPause() const { return bPaused; }
    void SetLoop(bool loop) { bLoop = loop; }
    bool IsLoop() const { return bLoop; }
    bool IsFinish() const { return nodeList.empty() && !finishNodeList.empty(); }
    // Nodes still to play and played nodes kept for looping.
    const std::vector<CScriptNodePtr>& Pending() const { return nodeList; }
    const std::vector<CScriptNodePtr>& Played() const { return finishNodeList; }

    static int FloatToMS(float sec) { return static_cast<int>(sec * 1000.0f); }
    static float MSToFloat(int ms) { return static_cast<float>(ms) / 1000.0f; }

private:
    std::vector<CScriptNodePtr> nodeList;
    std::vector<CScriptNodePtr> finishNodeList;
    bool bLoop = false;
    bool bPaused = false;
};

class CScriptNodeListPlayer {
public:
    glm::vec3 lastDstPosition;

    CScriptNodeListPlayer();
    void ManualUpdate(float deltaTime, platform::Transform& tran, CScriptNodeList& snl);
};

class CScriptSequence {
public:
    using Delegate = CScriptNodeContent::ScriptNodeDelegate;

    platform::Handle<platform::Object> pTransform;  // the moved transform's object
    std::unique_ptr<CScriptNodeList> snl;
    std::unique_ptr<CScriptNodeListPlayer> snlp;

    explicit CScriptSequence(platform::Transform& tran);

    // Nothing while the moved object is gone.
    void ManualUpdate(float deltaTime);
    void SetLoop(bool loop) { snl->SetLoop(loop); }
    float GetPassedSec() const { return snl->passedSec; }
    void Clear() { snl->Clear(); }
    void Pause() { snl->Pause(); }
    bool IsPause() const { return snl->IsPause(); }
    void Play() { snl->Play(); }
    void ResetPassedSec() { snl->passedSec = 0.0f; }
    void Arrange() { snl->ArrangeNodes(); }
    CScriptNodePtr Append(float delaySec) { return snl->AppendDelay(delaySec); }
    CScriptNodePtr Append(const std::string& funcName, Delegate callback) {
        return snl->AppendCallback(funcName, std::move(callback));
    }
    CScriptNodePtr Append(const glm::vec3& pt, float sec) { return snl->AppendMove(pt, sec); }
    void Join(const std::string& funcName, Delegate callback) { snl->JoinCallback(funcName, std::move(callback)); }
    void Join(const glm::vec3& pt, float sec) { snl->JoinMove(pt, sec); }
    void Join(const CScriptNodePtr& node, const std::string& funcName, Delegate callback) {
        if (node) snl->JoinCallback(node, funcName, std::move(callback));
    }
    void Join(const CScriptNodePtr& node, const glm::vec3& pt, float sec) {
        if (node) snl->JoinMove(node, pt, sec);
    }
    CScriptNodePtr AppendAfter(const CScriptNodePtr& node, float delaySec) {
        return node ? snl->AppendDelayAfterNode(node, delaySec) : nullptr;
    }
    CScriptNodePtr AppendAfter(const CScriptNodePtr& node, const std::string& funcName, Delegate callback) {
        return node ? snl->AppendCallbackAfterNode(node, funcName, std::move(callback)) : nullptr;
    }
    CScriptNodePtr AppendAfter(const CScriptNodePtr& node, const glm::vec3& pt, float sec) {
        return node ? snl->AppendMoveAfterNode(node, pt, sec) : nullptr;
    }
};

/*
 * Plays a queue of nodes against a clock that the caller advances. The append calls give a new
 * node the end of its predecessor as its start, and the join calls add contents that share a
 * node's start. On an update the list first moves the clock and retires finished nodes from the
 * front, then the player applies the started, unfinished ones to the transform. The player sets
 * the done flags of moves and callbacks, and the list reads them on the following update, so such
 * a node stays queued until its contents have really run.
 */
#include "voxel_kit/CScriptNode.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/CDebug.h"
#include "core/CUtil.h"

// One switch shared by all lists, so turning it on logs every sequence in play.
bool CScriptNodeList::bDebugLogArrangeInfo = false;

namespace {
std::string Vec(const glm::vec3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}
// Compares the squared distance, so points closer than about 0.00001 units count as equal.
bool SameVec(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
}  // namespace

// ---- content ----

CScriptNodeContent::CScriptNodeContent(CScriptNode* node) : runtimeId(CUtil::GenRuntimeId()), pNode(node) {}

float CScriptNodeContent::CalcPercent(float passedSec) const {
    const float start = pNode ? pNode->startSec : 0.0f;
    // Without a length there is nothing to divide by, so progress jumps from 0 to 1. The
    // comparison is strict: at exactly the start time it is still 0.
    if (sec <= 0.0f) return passedSec > start ? 1.0f : 0.0f;
    // With start 2 and length 4, clock 3 gives (3 - 2) / 4 = 0.25; clock 1 clamps to 0 and clock 9
    // to 1.
    return std::clamp((passedSec - start) / sec, 0.0f, 1.0f);
}

// Moves and callbacks go by the flags the player sets, not by time, so a long frame that jumps
// over their whole span cannot drop them. Everything else, delays included, is done by the clock
// alone.
bool CScriptNodeContent::IsFinish(float passedSec) const {
    if (opt == "m") return _moveFinished;
    if (opt == "f") return _funcExeced;
    return CalcPercent(passedSec) >= 1.0f;
}

void CScriptNodeContent::ResetFinishFlags() {
    _funcExeced = false;
    _moveFinished = false;
}

// ---- node ----

CScriptNode::CScriptNode() : runtimeId(CUtil::GenRuntimeId()) {}

void CScriptNode::AddContent(CScriptNodeContentPtr content) {
    if (!content) return;
    // The longest content sets the node's length: joining a 3 second move to a 2 second one gives
    // 3. Nodes already queued behind keep their start times until ArrangeNodes runs.
    if (content->sec > maxSec) maxSec = content->sec;
    content->pNode = this;
    contents.push_back(std::move(content));
}

// The end itself is not past: with start 1 and length 2 the node still plays at 3.0 and can finish
// from just above it. Not const, because a positive answer is remembered until ResetContents.
bool CScriptNode::IsFinish(float passedSec) {
    const bool past = passedSec > startSec + maxSec;
    if (past && !bAllContentExec100Step) bAllContentExec100Step = IsAllContentFinish(passedSec);
    return past && bAllContentExec100Step;
}

// A node without contents counts as finished.
bool CScriptNode::IsAllContentFinish(float passedSec) const {
    for (const auto& c : contents)
        if (!c->IsFinish(passedSec)) return false;
    return true;
}

void CScriptNode::ArrangeContents() {
    // Picks up lengths changed after AddContent. It starts from the present maxSec, so a node can
    // grow here but not shrink.
    for (const auto& c : contents) maxSec = std::max(maxSec, c->sec);
}

// Makes a played node playable again. Both the remembered result and the content flags must go, or
// the node would be retired in the next round without moving anything or calling back.
void CScriptNode::ResetContents() {
    bAllContentExec100Step = false;
    for (const auto& c : contents) c->ResetFinishFlags();
}

void CScriptNode::DumpContents() const {
    if (!CScriptNodeList::bDebugLogArrangeInfo) return;
    std::string s = fmt::format("[node{} 整理后] 开始:{} 持续:{}", runtimeId, startSec, maxSec);
    for (const auto& c : contents) {
        if (c->opt == "m" && c->sec > 0.0f)
            s += fmt::format("    [移动节点] {} 时间:{}", Vec(c->_moveDstPosition), c->sec);
        else if (c->opt == "m")
            s += "    [设位节点] " + Vec(c->_moveDstPosition);
        else if (c->opt == "f")
            s += "    [回调节点] " + c->_funcName;
        else if (c->opt == "d")
            s += fmt::format("    [延时节点]  时间:{}", c->sec);
        else
            s += fmt::format("    [错误节点] opt:{}, 时间:{}", c->opt, c->sec);
    }
    CDebug::Log(s + " ##");
}

// ---- list: building ----

CScriptNodeList::CScriptNodeList() : runtimeId(CUtil::GenRuntimeId()) {}

// A null node is ignored, so joining to an empty queue does nothing, and appending after a node
// that is not queued adds nothing.
void CScriptNodeList::AddScriptMove(const CScriptNodePtr& node, const glm::vec3& dstPos, float sec) {
    if (!node) return;
    auto c = std::make_shared<CScriptNodeContent>(node.get());
    c->opt = "m";
    c->sec = sec;
    c->_moveDstPosition = dstPos;
    node->AddContent(std::move(c));
}

void CScriptNodeList::AddScriptCallback(const CScriptNodePtr& node, const std::string& funcName,
                                        CScriptNodeContent::ScriptNodeDelegate func) {
    if (!node) return;
    auto c = std::make_shared<CScriptNodeContent>(node.get());
    c->opt = "f";
    // Zero length keeps a callback from extending its node; a joined callback therefore runs at
    // the node's start, not after the move beside it.
    c->sec = 0.0f;
    c->_funcName = funcName;
    c->_funcCallback = std::move(func);
    node->AddContent(std::move(c));
}

void CScriptNodeList::AddScriptDelay(const CScriptNodePtr& node, float delaySec) {
    if (!node) return;
    auto c = std::make_shared<CScriptNodeContent>(node.get());
    c->opt = "d";
    c->sec = delaySec;
    node->AddContent(std::move(c));
}

CScriptNodePtr CScriptNodeList::GetLastNode() const {
    return nodeList.empty() ? nullptr : nodeList.back();
}

CScriptNodePtr CScriptNodeList::GetLastNodeIfNullCreateIt() {
    if (CScriptNodePtr last = GetLastNode()) return last;
    auto node = std::make_shared<CScriptNode>();
    node->startSec = passedSec;
    // The zero delay takes no time; the node serves as a place to join contents at the current
    // clock.
    AddScriptDelay(node, 0.0f);
    nodeList.push_back(node);
    return node;
}

CScriptNodePtr CScriptNodeList::AppendNodeWithLastNode() {
    auto node = std::make_shared<CScriptNode>();
    if (CScriptNodePtr last = GetLastNode()) {
        // Only logged; the new node is still queued behind the finished one.
        if (last->IsFinish(passedSec))
            CDebug::LogError(
                "完成了,但是没有再ManualUpdate中移除,逻辑错了(在delegate中Append节点也会出现,比如寻路,请用Replace/"
                "Insert等代替吧)");
        // The end is read once, now. Join contents to the last node before appending the next: a 2
        // second move joined by a 3 second one makes the next node start 3 seconds after it.
        node->startSec = last->startSec + last->maxSec;
    } else {
        node->startSec = passedSec;
    }
    nodeList.push_back(node);
    return node;
}

// Works only on nodes still waiting in the queue; null or an already retired node gives null. The
// nodes behind keep their start times and so may overlap the new one until ArrangeNodes lays the
// queue out again.
CScriptNodePtr CScriptNodeList::AppendNodeAfterNode(const CScriptNodePtr& followNode) {
    auto it = std::find(nodeList.begin(), nodeList.end(), followNode);
    if (!followNode || it == nodeList.end()) return nullptr;
    auto node = std::make_shared<CScriptNode>();
    node->startSec = followNode->startSec + followNode->maxSec;
    // Marks the node as one-off: ManualUpdate drops it after playing, so it does not come back
    // when the list loops.
    node->bCreateInRuntime = true;
    nodeList.insert(it + 1, node);
    return node;
}

CScriptNodePtr CScriptNodeList::AppendMove(const glm::vec3& dstPos, float sec) {
    CScriptNodePtr node = AppendNodeWithLastNode();
    AddScriptMove(node, dstPos, sec);
    return node;
}

CScriptNodePtr CScriptNodeList::AppendCallback(const std::string& funcName,
                                               CScriptNodeContent::ScriptNodeDelegate func) {
    CScriptNodePtr node = AppendNodeWithLastNode();
    AddScriptCallback(node, funcName, std::move(func));
    return node;
}

CScriptNodePtr CScriptNodeList::AppendDelay(float delaySec) {
    CScriptNodePtr node = AppendNodeWithLastNode();
    AddScriptDelay(node, delaySec);
    return node;
}

void CScriptNodeList::JoinMove(const glm::vec3& dstPos, float sec) {
    AddScriptMove(GetLastNode(), dstPos, sec);
}

void CScriptNodeList::JoinCallback(const std::string& funcName, CScriptNodeContent::ScriptNodeDelegate func) {
    AddScriptCallback(GetLastNode(), funcName, std::move(func));
}

void CScriptNodeList::JoinMove(const CScriptNodePtr& node, const glm::vec3& dstPos, float sec) {
    AddScriptMove(node, dstPos, sec);
}

void CScriptNodeList::JoinCallback(const CScriptNodePtr& node, const std::string& funcName,
                                   CScriptNodeContent::ScriptNodeDelegate func) {
    AddScriptCallback(node, funcName, std::move(func));
}

CScriptNodePtr CScriptNodeList::AppendMoveAfterNode(const CScriptNodePtr& theNode, const glm::vec3& dstPos,
                                                    float sec) {
    CScriptNodePtr node = AppendNodeAfterNode(theNode);
    AddScriptMove(node, dstPos, sec);
    return node;
}

CScriptNodePtr CScriptNodeList::AppendCallbackAfterNode(const CScriptNodePtr& theNode, const std::string& funcName,
                                                        CScriptNodeContent::ScriptNodeDelegate func) {
    CScriptNodePtr node = AppendNodeAfterNode(theNode);
    AddScriptCallback(node, funcName, std::move(func));
    return node;
}

CScriptNodePtr CScriptNodeList::AppendDelayAfterNode(const CScriptNodePtr& theNode, float delaySec) {
    CScriptNodePtr node = AppendNodeAfterNode(theNode);
    AddScriptDelay(node, delaySec);
    return node;
}

void CScriptNodeList::InsertMove(float, const glm::vec3&, float) {
    CDebug::LogError("not impl.");
}

void CScriptNodeList::InsertCallback(float, CScriptNodeContent::ScriptNodeDelegate) {
    CDebug::LogError("not impl.");
}

void CScriptNodeList::InsertDelay(float, float) {
    CDebug::LogError("not impl.");
}

// ---- list: playing ----

void CScriptNodeList::ArrangeNodes() {
    for (std::size_t i = 0; i < nodeList.size(); ++i) {
        CScriptNode& n = *nodeList[i];
        n.ArrangeContents();
        // The first node keeps its own start and the rest are chained from it, so the order
        // matters. Lengths 2, 0 and 3 with a first start of 0 give starts 0, 2 and 2.
        if (i > 0) n.startSec = nodeList[i - 1]->startSec + nodeList[i - 1]->maxSec;
        if (bDebugLogArrangeInfo) n.DumpContents();
    }
}

void CScriptNodeList::ManualUpdate(float sec) {
    if (nodeList.empty()) {
        // The refill happens on the update after the last node was retired. That update's time is
        // dropped and the new round starts at clock 0.
        if (bLoop && !finishNodeList.empty()) {
            for (const auto& n : finishNodeList) {
                n->ResetContents();
                nodeList.push_back(n);
            }
            finishNodeList.clear();
            if (bDebugLogArrangeInfo) {
                CDebug::Log(" ");
                CDebug::Log("============ 执行循环 ============ ");
            }
            ArrangeNodes();
        }
        // An idle list holds its clock at 0, so a node appended later starts at once instead of
        // inheriting old time.
        passedSec = 0.0f;
        return;
    }
    passedSec += sec;
    // Only the front is retired, so a node that finishes early waits for those before it and the
    // played list keeps the playing order needed for looping.
    while (!nodeList.empty() && nodeList.front()->IsFinish(passedSec)) {
        CScriptNodePtr done = nodeList.front();
        nodeList.erase(nodeList.begin());
        if (!done->bCreateInRuntime) finishNodeList.push_back(std::move(done));
    }
}

// Several nodes can be due together: after a long frame an overdue move and its successor are both
// returned, in queue order. The returned pointers keep the nodes alive even if a callback clears
// the list.
std::vector<CScriptNodePtr> CScriptNodeList::GetNodes() {
    std::vector<CScriptNodePtr> out;
    for (const auto& n : nodeList)
        if (n->startSec <= passedSec && !n->IsFinish(passedSec)) out.push_back(n);
    return out;
}

// The loop setting survives, while a paused list is set running again.
void CScriptNodeList::Clear() {
    passedSec = 0.0f;
    nodeList.clear();
    finishNodeList.clear();
    bPaused = false;
}

// ---- player ----

CScriptNodeListPlayer::CScriptNodeListPlayer() : lastDstPosition(CUtil::InvalidPosition()) {}

void CScriptNodeListPlayer::ManualUpdate(float deltaTime, platform::Transform& tran, CScriptNodeList& snl) {
    // Pausing stops the clock as well as the contents, so play resumes where it stood.
    if (snl.IsPause()) return;
    // The invalid position means no starting point is known yet; the first running update takes it
    // from the transform.
    if (SameVec(lastDstPosition, CUtil::InvalidPosition())) lastDstPosition = tran.position();
    snl.ManualUpdate(deltaTime);
    const std::vector<CScriptNodePtr> nodes = snl.GetNodes();
    const bool debug = CScriptNodeList::bDebugLogArrangeInfo;
    if (debug && nodes.size() > 1)
        CDebug::LogFormat("当前时间: {0} GetNodes返回了{1}个节点", snl.passedSec, nodes.size());
    for (const CScriptNodePtr& node : nodes) {
        // A copy: a callback may add contents to its own node.
        const std::vector<CScriptNodeContentPtr> contents = node->GetContents();
        for (const CScriptNodeContentPtr& c : contents) {
            if (c->opt == "m") {
                if (c->_moveFinished) continue;
                // Placed directly because CalcPercent is still 0 at exactly the start time, which
                // would put the transform back at the previous destination for that update.
                if (c->sec <= 0.0f) {
                    tran.SetPosition(c->_moveDstPosition);
                    lastDstPosition = c->_moveDstPosition;
                    c->_moveFinished = true;
                    if (debug)
                        CDebug::LogFormat("当前时间: {0} 执行: 瞬间移动{1}", snl.passedSec, Vec(c->_moveDstPosition));
                    continue;
                }
                const float percent = c->CalcPercent(snl.passedSec);
                // Sets the exact destination once and makes it the origin of the next move. The
                // flag then stops further writes while longer contents of the same node play on.
                if (percent >= 1.0f) {
                    tran.SetPosition(c->_moveDstPosition);
                    lastDstPosition = c->_moveDstPosition;
                    c->_moveFinished = true;
                    if (debug)
                        CDebug::LogFormat("当前时间: {0} 执行: 瞬间设置一次终点{1}", snl.passedSec,
                                          Vec(c->_moveDstPosition));
                } else {
                    // Interpolates from the last reached destination, not from the current
                    // position, which keeps the speed even. From x 10 to 20 at 0.25 this gives
                    // 12.5.
                    tran.SetPosition(lastDstPosition + (c->_moveDstPosition - lastDstPosition) * percent);
                }
            } else if (c->opt == "f" && !c->_funcExeced) {
                // Set before the call, so a callback that updates the sequence again is not
                // entered twice.
                c->_funcExeced = true;
                if (debug)
                    CDebug::LogFormat("当前时间: {0} 预定时间: {2} 执行函数: {1}", snl.passedSec, c->_funcName,
                                      node->startSec);
                // On false the remaining contents and nodes are left with their flags unset, so
                // they get their turn on the next update. An empty callback simply counts as run.
                if (c->_funcCallback && !c->_funcCallback(node.get())) return;
            }
        }
    }
}

// ---- facade ----

CScriptSequence::CScriptSequence(platform::Transform& tran)
    : pTransform(&tran.object()),
      snl(std::make_unique<CScriptNodeList>()),
      snlp(std::make_unique<CScriptNodeListPlayer>()) {}

// With the object gone the list is not updated either, so its clock stands still.
void CScriptSequence::ManualUpdate(float deltaTime) {
    if (platform::Object* o = pTransform.Get()) snlp->ManualUpdate(deltaTime, o->transform(), *snl);
}

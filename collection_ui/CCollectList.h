#pragma once
// The two list helpers every collection screen shares: the reconciler, which brings a
// lazily filled list view in line with fresh data without rebuilding it, and the closing
// loop, which hands a closed panel's pooled items back a few dozen a frame until none is
// left.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"

class CCardCollect_CardListItem;
class CCardData;
class CCardStarData;
class CCardStarListItem;

namespace collect_list {

// Items a closing panel returns to the pool in one frame.
constexpr int kRecyclePerFrame = 50;

// Hands go back to the pool under key; when the pool cannot take it (no pool canvas, so
// the object stays where it was) it is destroyed instead. True when it left its place.
bool GiveBack(const std::string& key, platform::Object* go);

// Returns active T items under content while budget lasts, lowering budget by one for
// each item that actually left the content; answers how many left.
template <typename T>
int ReturnItems(platform::Object* content, const std::string& key, int& budget) {
    if (!content) return 0;
    int left = 0;
    for (T* t : content->template GetComponentsInChildren<T>()) {
        if (budget <= 0) break;
        platform::Object* go = &t->object();
        if (go->IsDestroyPending()) continue;
        if (GiveBack(key, go)) {
            --budget;
            ++left;
        }
    }
    return left;
}

// The per-frame loop of a closing panel: its lists in order share kRecyclePerFrame
// returns a frame; Step answers true in the first frame in which nothing was returned,
// when the panel destroys itself.
class ClosingLoop {
public:
    template <typename T>
    ClosingLoop& Add(platform::Object* content, std::string key) {
        sources_.push_back({platform::Handle<platform::Object>(content), std::move(key),
                            [](platform::Object* c, const std::string& k, int& budget) {
                                return ReturnItems<T>(c, k, budget);
                            }});
        return *this;
    }
    bool Step(int perFrame = kRecyclePerFrame);

private:
    struct Source {
        platform::Handle<platform::Object> content;
        std::string key;
        std::function<int(platform::Object*, const std::string&, int&)> give;
    };
    std::vector<Source> sources_;
};

// Brings the children of view's content in line with data, in order, keeping what can be
// kept. Entry i takes the first remaining child that stands for the same key: a
// placeholder not yet built takes the entry as its data; a built Item takes it through
// refill (which redraws it). Either moves to sibling i. An entry with neither gets a new
// placeholder at i. What is left, last first, goes back to the pool under poolKey when it
// is an Item and is destroyed otherwise.
template <typename Item, typename Data>
struct Reconciler {
    std::function<std::string(const Data&)> keyOf;
    std::function<std::shared_ptr<Data>(const Item&)> dataOf;
    std::function<void(Item&, const std::shared_ptr<Data>&)> refill;
    std::string poolKey;

    void Run(CScrollView* view, const std::vector<std::shared_ptr<Data>>& data) const {
        if (!view || !view->tranScrollContent) return;
        platform::Object* content = &view->tranScrollContent->object();
        std::vector<platform::Handle<platform::Object>> rest;
        for (std::size_t i = 0; i < content->childCount(); ++i)
            if (platform::Object* c = content->child(i); c && !c->IsDestroyPending())
                rest.emplace_back(c);
        int at = 0;
        for (const std::shared_ptr<Data>& d : data) {
            if (!d) continue;
            const std::string key = keyOf(*d);
            platform::Object* found = nullptr;
            for (auto it = rest.begin(); it != rest.end(); ++it) {
                platform::Object* c = it->Get();
                if (!c || !Holds(*c, key, d)) continue;
                found = c;
                rest.erase(it);
                break;
            }
            if (!found) {
                auto* p = view->CreatePerpareImage(std::any(d));
                found = p ? &p->object() : nullptr;
            }
            // The destroy-pending children sit before the kept ones; place among the live.
            if (found) found->SetSiblingIndex(LiveIndex(*content, at));
            ++at;
        }
        for (auto it = rest.rbegin(); it != rest.rend(); ++it) {
            platform::Object* c = it->Get();
            if (!c) continue;
            if (c->template GetComponent<Item>())
                GiveBack(poolKey, c);
            else
                platform::Destroy(c);
        }
    }

private:
    // Whether child stands for key; a match takes d.
    bool Holds(platform::Object& child, const std::string& key,
               const std::shared_ptr<Data>& d) const {
        if (auto* p = child.template GetComponent<lazy_grid::Placeholder>()) {
            if (p->bFinish) return false;
            const auto* held = std::any_cast<std::shared_ptr<Data>>(&p->obj);
            if (!held || !*held || keyOf(**held) != key) return false;
            p->obj = std::any(d);
            return true;
        }
        Item* item = child.template GetComponent<Item>();
        if (!item) return false;
        std::shared_ptr<Data> mine = dataOf(*item);
        if (!mine || keyOf(*mine) != key) return false;
        if (refill) refill(*item, d);
        return true;
    }
    // The sibling index of the live child number n (destroy-pending ones skipped).
    static int LiveIndex(platform::Object& content, int n) {
        int live = 0;
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            if (content.child(i)->IsDestroyPending()) continue;
            if (live == n) return static_cast<int>(i);
            ++live;
        }
        return static_cast<int>(content.childCount());
    }
};

// The reconcilers of the card lists (a stack is its card id and level) and of the gem
// lists (a gem is its design id); refill is the screen's redraw of a kept item.
Reconciler<CCardCollect_CardListItem, CCardData> CardListReconciler(
    std::function<void(CCardCollect_CardListItem&, const std::shared_ptr<CCardData>&)> refill);
Reconciler<CCardStarListItem, CCardStarData> GemListReconciler(
    std::function<void(CCardStarListItem&, const std::shared_ptr<CCardStarData>&)> refill);

}  // namespace collect_list

#pragma once
// One of the five battle words ("暴击", "抵消", "反击", "连击", "闪避") shown as its
// art sprite in a grid cell twice as wide as the font size.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

namespace platform {
class GridLayoutGroup;
}

class CChnArtText : public platform::Component {
public:
    // The word table, in the table's order; filled by the first wake-up that finds it empty.
    static std::vector<std::pair<std::string, std::shared_ptr<platform::Sprite>>> chnSprites;

    int fontSize = 64;
    platform::Handle<platform::GridLayoutGroup> gridLayoutGroup;
    std::string chn;
    platform::Color col = platform::Color::White();

    // Shows the word; a fontSize above 0 replaces the present one. A word outside the
    // table is logged and changes nothing.
    void SetChn(const std::string& word, int size);
    void SetColor(const platform::Color& c);
    void SetFontSize(int size);
    const std::string& GetChn() const { return chn; }
    // Removes every child at the end of the frame.
    void Clean();
    float GetWidth() const;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void UpdateGridLayoutGroup();
    void SetUpGrid();
};

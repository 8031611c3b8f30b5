#pragma once
// A sprite atlas: one page image and a named rectangle for every sprite on it.
//
// On disk an atlas at resource path P is two files under the data folder:
//   P.png         the page (RGBA PNG)
//   P.atlas.json  the index:
//     {
//       "pixelsPerUnit": 100,                  // optional, default 100
//       "sprites": [
//         { "name": "btn_ok",
//           "rect":   [x, y, width, height],   // pixels, y measured from the top of the page
//           "border": [left, bottom, right, top],  // optional, for sliced drawing; default 0
//           "pivot":  [0.5, 0.5] }             // optional, normalised; default the centre
//       ]
//     }
// Names are unique within an atlas (a repeated name keeps the first entry,
// logged). A rectangle that leaves the page is refused (logged) and the other
// entries still load. The game's UI atlas is "SpriteAtlas1001".

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/render/Texture.h"

namespace platform {

class SpriteAtlas {
public:
    // Builds an atlas over a page from the index text; null (logged) when the
    // text is not a valid index.
    static std::shared_ptr<SpriteAtlas> Parse(std::string name, std::shared_ptr<Texture> page,
                                              std::string_view indexJson);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& page() const { return page_; }
    // The sprite of that name, or null.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    // Sprite names in index order.
    const std::vector<std::string>& names() const { return names_; }
    std::size_t size() const { return names_.size(); }

private:
    std::string name_;
    std::shared_ptr<Texture> page_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::vector<std::string> names_;
};

}  // namespace platform

/*
 * Builds the mesh of a sprite as a plain quad, a nine-part sliced frame or a partly filled shape.
 * PopulateMesh picks the form and hands over the rectangle together with uv ordered bottom to top,
 * which the helpers rely on. Sprites are found by name through one lookup function shared by all
 * images; until one is set, FindSprite returns null.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
Image::SpriteLookup& Lookup() {
    static Image::SpriteLookup lookup;
    return lookup;
}

// Canvas units of a sprite at 100 pixels per unit.
glm::vec2 NativeSize(const Sprite& s) {
    // A sprite 64 wide at 200 pixels per unit measures 32 canvas units; a density of zero or less
    // counts as 100.
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f;
    return s.size() * (100.0f / ppu);
}

// (u0, v at the bottom, u1, v at the top) of a sprite, for UIMesh::AddQuad.
glm::vec4 QuadUV(const Sprite* s) {
    if (!s) return {0, 1, 1, 0};
    const glm::vec4 uv = s->uv();
    // Swaps the two v values because the mesh goes up from its lower edge while v counts from the
    // top: (0.25, 0.5, 0.5, 0.75) becomes (0.25, 0.75, 0.5, 0.5).
    return {uv.x, uv.w, uv.z, uv.y};
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) {
    return a + (b - a) * t;
}
}  // namespace

void Image::SetSpriteLookup(SpriteLookup lookup) {
    Lookup() = std::move(lookup);
}

std::shared_ptr<const Sprite> Image::FindSprite(std::string_view name) {
    return Lookup() ? Lookup()(name) : nullptr;
}

const Texture* Image::mainTexture() const {
    return sprite ? sprite->texture.get() : nullptr;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    rectTransform().SetSize(NativeSize(*sprite));
}

float Image::preferredWidth() const {
    return sprite ? NativeSize(*sprite).x : 0.0f;
}

float Image::preferredHeight() const {
    return sprite ? NativeSize(*sprite).y : 0.0f;
}

void Image::PopulateMesh(UIMesh& mesh) {
    const Rect r = rectTransform().rect();
    const glm::vec4 uv = QuadUV(sprite.get());
    // Without a sprite or a border there is nothing to slice, and the plain quad below is drawn.
    if (type == Type::Sliced && sprite && sprite->border != glm::vec4(0.0f)) {
        Sliced(mesh, r, uv);
    } else if (type == Type::Filled) {
        Filled(mesh, r, uv);
    } else {
        mesh.AddQuad(r.min(), r.max(), uv, color);
    }
}

// Splits the rectangle at the borders into up to nine quads, so corners keep their shape while
// edges and centre stretch.
void Image::Sliced(UIMesh& mesh, const Rect& r, glm::vec4 uv) {
    const Sprite& s = *sprite;
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f;
    const float k = 100.0f / ppu;
    // Borders: left, bottom, right, top, in canvas units; shrunk together when the
    // rectangle is smaller than both borders.
    glm::vec4 b = s.border * k;
    for (int axis = 0; axis < 2; ++axis) {
        const float total = b[axis] + b[axis + 2];
        const float have = axis == 0 ? r.width : r.height;
        if (total > have && total > 0) {
            // Left and right borders of 30 in a width of 40 are scaled by 2/3 to 20 each, so they
            // meet instead of crossing.
            const float f = have / total;
            b[axis] *= f;
            b[axis + 2] *= f;
        }
    }
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const glm::vec2 texSize = s.size();
    // Texture cuts use the border in sprite pixels, unscaled: 16 of 64 pixels is a quarter of the
    // uv range, however large the border is drawn.
    const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * (s.border.x / texSize.x),
                         uv.z - (uv.z - uv.x) * (s.border.z / texSize.x), uv.z};
    const float vs[4] = {uv.y, uv.y + (uv.w - uv.y) * (s.border.y / texSize.y),
                         uv.w - (uv.w - uv.y) * (s.border.w / texSize.y), uv.w};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // Drops columns and rows without extent, as from a zero border or borders that meet.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]},
                         {us[x], vs[y], us[x + 1], vs[y + 1]}, color);
        }
    }
}

void Image::Filled(UIMesh& mesh, const Rect& r, glm::vec4 uv) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const glm::vec2 uvMin(uv.x, uv.y), uvMax(uv.z, uv.w);
    // Maps a position to its place in the full image, so a partial fill uncovers the sprite
    // instead of squeezing it.
    auto uvAt = [&](glm::vec2 p) { return Lerp(uvMin, uvMax, (p - r.min()) / r.size()); };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 lo = r.min(), hi = r.max();
        const float len = hi[axis] - lo[axis];
        // Origin 1 fills from the right or top edge, other values from the left or bottom. At
        // amount 0.25, a width of 200 gives a quad 50 wide.
        if (fillOrigin == 1) {
            lo[axis] = hi[axis] - len * amount;
        } else {
            hi[axis] = lo[axis] + len * amount;
        }
        const glm::vec2 a = uvAt(lo), b = uvAt(hi);
        mesh.AddQuad(lo, hi, {a.x, a.y, b.x, b.y}, color);
        return;
    }
    // Radial: a fan from the centre over the swept part of the rectangle's outline.
    const glm::vec2 c = r.center();
    const glm::vec2 half = r.size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    constexpr float kPi = 3.14159265358979f;
    const float startByOrigin[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
    const float start = startByOrigin[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counterclockwise with y upwards, so a clockwise sweep is negative.
    const float sweep = 2 * kPi * amount * (fillClockwise ? -1.0f : 1.0f);
    // Follows a ray from the centre to the nearer edge: with half sizes 100 and 50, a ray at 45
    // degrees ends at (50, 50). The huge value stands for a ray parallel to an edge pair and
    // avoids dividing by zero.
    auto outline = [&](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    // Corner angles crossed by the sweep keep the outline on the rectangle.
    std::vector<float> angles{start};
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    for (int turn = -2; turn <= 2; ++turn) {
        for (float ca : cornerAngles) {
            const float a = ca + static_cast<float>(turn * 2) * kPi;
            // t is the fraction of the sweep at which the corner is met, in either direction. In a
            // square, a quarter counterclockwise from the bottom meets the lower right corner at
            // 0.5; without that point the fan would cut the corner off.
            const float t = (a - start) / sweep;
            if (t > 0 && t < 1) angles.push_back(a);
        }
    }
    angles.push_back(start + sweep);
    // The start and end angles stay in place; the corners between them are sorted in sweep order,
    // which the fan needs.
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    const uint32_t centre = mesh.AddVertex(c, uvAt(c), color);
    uint32_t prev = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const glm::vec2 p = outline(angles[i]);
        const uint32_t v = mesh.AddVertex(p, uvAt(p), color);
        // The first outline point has no predecessor, so triangles begin with the second.
        if (i > 0) mesh.AddTriangle(centre, prev, v);
        prev = v;
    }
}

}  // namespace platform

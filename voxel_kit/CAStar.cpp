/*
 * Finds walking paths on a grid of weighted cells with A*. CodeFindPath turns listed world cells
 * into a grid that starts at 0,0 and calls CUtil::FindPath3, which fills a CAStar, marks cells of
 * cost 0 as obstacles, runs the search and reverses the result. The search leaves its outcome in
 * the cells' parent pointers, which GetPath follows from the end back to the start.
 */
#include "voxel_kit/CAStar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "core/CDebug.h"
#include "core/CUtil.h"

void CAStar::Init(int rows, int cols) {
    nRow = rows;
    nCol = cols;
    arrayAStarPoint.clear();
    arrayAStarPoint.resize(static_cast<std::size_t>(std::max(rows, 0)) * std::max(cols, 0));
    // The old cells were freed above, so no pointer to them may remain.
    startAStarPoint = endAStarPoint = nullptr;
}

CAStarPoint* CAStar::At(int nX, int nZ) const {
    if (nX < 0 || nZ < 0 || nX >= nRow || nZ >= nCol) return nullptr;
    // Slots run row by row: with 4 columns, cell (2, 1) is slot 9. A slot not yet filled by
    // AddToMap gives null.
    return arrayAStarPoint[static_cast<std::size_t>(nX) * nCol + nZ].get();
}

void CAStar::AddToMap(int nX, int nZ, int G) {
    if (nX < 0 || nZ < 0 || nX >= nRow || nZ >= nCol) return;
    auto p = std::make_unique<CAStarPoint>();
    p->X = nX;
    p->Y = nZ;
    p->initG = p->G = G;
    // Replacing a cell frees the old one, so the start and end have to be set after the last
    // AddToMap.
    arrayAStarPoint[static_cast<std::size_t>(nX) * nCol + nZ] = std::move(p);
}

void CAStar::SetObstacle(int nX, int nZ) {
    if (CAStarPoint* p = At(nX, nZ)) p->isObstacle = true;
}

bool CAStar::IsObstacle(int nX, int nZ) const {
    const CAStarPoint* p = At(nX, nZ);
    return p && p->isObstacle;
}

void CAStar::ResetG() {
    for (auto& p : arrayAStarPoint)
        if (p) p->G = p->initG;
}

void CAStar::SetStartAndEnd(int startX, int startY, int endX, int endY) {
    startAStarPoint = At(startX, startY);
    endAStarPoint = At(endX, endY);
}

void CAStar::GetF(CAStarPoint* point) const {
    point->H = std::abs(endAStarPoint->X - point->X) + std::abs(endAStarPoint->Y - point->Y);
    // G holds the cell's own cost on entry, so this may run only once per cell in a search. A cost
    // of 1 with a parent at 4 gives G 5, and 3 steps from the end F is 8. ResetG brings the own
    // cost back.
    point->G = point->G + (point->parent ? point->parent->G : 0);
    point->F = point->G + point->H;
}

CAStarPoint* CAStar::GetMinFOfList(const std::vector<CAStarPoint*>& list) {
    CAStarPoint* best = nullptr;
    int bestF = INT_MAX;
    for (CAStarPoint* p : list) {
        // Strictly less, so among equal F the earliest entry wins.
        if (p->F < bestF) {
            bestF = p->F;
            best = p;
        }
    }
    return best;
}

void CAStar::Offer(std::vector<CAStarPoint*>& out, int nX, int nZ) const {
    CAStarPoint* p = At(nX, nZ);
    if (p && !p->isObstacle) out.push_back(p);
}

std::vector<CAStarPoint*> CAStar::GetSurroundPoint(int nX, int nZ) {
    std::vector<CAStarPoint*> out;
    Offer(out, nX - 1, nZ);
    Offer(out, nX, nZ - 1);
    Offer(out, nX + 1, nZ);
    Offer(out, nX, nZ + 1);
    return out;
}

std::vector<CAStarPoint*> CAStar8::GetSurroundPoint(int nX, int nZ) {
    // The diagonal cells are offered even where both straight neighbours are obstacles.
    std::vector<CAStarPoint*> out = CAStar::GetSurroundPoint(nX, nZ);
    Offer(out, nX - 1, nZ + 1);
    Offer(out, nX - 1, nZ - 1);
    Offer(out, nX + 1, nZ + 1);
    Offer(out, nX + 1, nZ - 1);
    return out;
}

void CAStar::FindPath() {
    if (!startAStarPoint || !endAStarPoint) return;
    std::vector<CAStarPoint*> open{startAStarPoint};
    std::vector<CAStarPoint*> closed;
    auto contains = [](const std::vector<CAStarPoint*>& l, const CAStarPoint* p) {
        return std::find(l.begin(), l.end(), p) != l.end();
    };
    while (!open.empty()) {
        CAStarPoint* current = GetMinFOfList(open);
        open.erase(std::find(open.begin(), open.end(), current));
        closed.push_back(current);
        std::vector<CAStarPoint*> around = GetSurroundPoint(current->X, current->Y);
        std::erase_if(around, [&](CAStarPoint* p) { return contains(closed, p); });
        for (CAStarPoint* p : around) {
            if (contains(open, p)) {
                // Built from initG because p->G already contains the older route: with current at
                // 5 and an own cost of 1 the candidate is 6, which beats a listed 8.
                const int g = current->G + p->initG;
                if (g < p->G) p->SetParent(current, g);
            } else {
                p->parent = current;
                GetF(p);
                open.push_back(p);
            }
        }
        // Stops as soon as the end is listed, since its parent is set by then. For an unreachable
        // end the loop runs until open is empty.
        if (contains(open, endAStarPoint)) return;
    }
}

std::vector<std::array<int, 2>> CAStar::GetPath() const {
    std::vector<std::array<int, 2>> path;
    if (!endAStarPoint || endAStarPoint->isObstacle || endAStarPoint == startAStarPoint)
        return path;
    path.push_back({endAStarPoint->X, endAStarPoint->Y});
    // An end without a parent was not reached. The path is then that one cell, which
    // CodeFindPath::FindPath tells apart from a one-step path.
    if (!endAStarPoint->parent) return path;
    const CAStarPoint* node = endAStarPoint->parent;
    while (node && node != startAStarPoint) {
        path.push_back({node->X, node->Y});
        node = node->parent;
        // Two cells that are each other's parent would loop forever; the part collected so far is
        // returned.
        if (node && node->parent && node->parent->parent && node->parent->parent->X == node->X &&
            node->parent->parent->Y == node->Y) {
            CDebug::LogError("GetPath 死循环");
            return path;
        }
    }
    return path;
}

std::vector<glm::vec3> CodeFindPath::FindPath(const glm::vec3& src, const glm::vec3& dst) const {
    std::vector<glm::vec3> cells =
        funcGetAllGridCoord ? funcGetAllGridCoord() : std::vector<glm::vec3>{};
    if (cells.empty()) return {};
    int minX = INT_MAX, maxX = -2147483647, minZ = INT_MAX, maxZ = -2147483647;
    std::map<std::tuple<float, float, float>, int> cost;
    for (const glm::vec3& c : cells) {
        minX = std::min(minX, static_cast<int>(c.x));
        maxX = std::max(maxX, static_cast<int>(c.x));
        minZ = std::min(minZ, static_cast<int>(c.z));
        maxZ = std::max(maxZ, static_cast<int>(c.z));
        const auto key = std::make_tuple(c.x, c.y, c.z);
        if (cost.contains(key)) throw std::invalid_argument("walkable cell listed twice");
        cost[key] = funcGetGridGValue ? funcGetGridGValue(c) : 1;
    }
    // Shifts the smallest x and z to 0: with minX -2, world x 1 becomes column 3.
    const glm::vec3 origin(static_cast<float>(minX), 0.0f, static_cast<float>(minZ));
    const glm::vec3 s = src - origin, d = dst - origin;
    std::vector<glm::vec3> path =
        CUtil::FindPath3(maxX - minX + 1, maxZ - minZ + 1, s, d, [&](int x, int z) {
            // Looked up at y 0, so cells listed at another height count as blocked, like gaps in
            // the list.
            auto it = cost.find(
                std::make_tuple(static_cast<float>(x + minX), 0.0f, static_cast<float>(z + minZ)));
            return it == cost.end() ? 0 : it->second;
        });
    // A lone end cell is a real path only next to the start. From (0, 0) to (3, 2) the distance is
    // 5, so the end was not reached; a distance of 1 is kept.
    if (path.size() == 1 && path[0] == d &&
        std::fabs(path[0].x - s.x) + std::fabs(path[0].z - s.z) > 1.0f)
        return {};
    for (glm::vec3& p : path) p += origin;
    return path;
}

namespace CUtil {
std::vector<glm::vec3> FindPath3(int width, int height, const glm::vec3& src, const glm::vec3& dst,
                                 const FindPathGetBlockFunc& getBlock) {
    const int sx = static_cast<int>(src.x), sz = static_cast<int>(src.z);
    const int dx = static_cast<int>(dst.x), dz = static_cast<int>(dst.z);
    CAStar star;
    star.Init(width, height);
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x) star.AddToMap(x, z, getBlock(x, z));
    // SetObstacle ignores slots without a cell, so the grid has to be filled first.
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x)
            if (getBlock(x, z) == 0) star.SetObstacle(x, z);
    if (sx < 0 || sz < 0 || dx < 0 || dz < 0 || sx >= width || dx >= width || sz >= height ||
        dz >= height)
        return {};
    star.SetStartAndEnd(sx, sz, dx, dz);
    star.FindPath();
    const auto cellsBack = star.GetPath();
    std::vector<glm::vec3> out;
    // GetPath runs from the end back and leaves out the start, so the reversed list begins with
    // the first step.
    for (auto it = cellsBack.rbegin(); it != cellsBack.rend(); ++it)
        out.emplace_back(static_cast<float>((*it)[0]), 0.0f, static_cast<float>((*it)[1]));
    return out;
}
}  // namespace CUtil

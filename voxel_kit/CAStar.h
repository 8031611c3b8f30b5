#pragma once
// A* over a rectangular grid with integer move costs (the world kit's path
// finder). The open list keeps insertion order so ties go to the earliest node.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

class CAStarPoint {
public:
    int X = 0;
    int Y = 0;
    int F = 0;
    int G = 0;
    int H = 0;
    int initG = 0;
    CAStarPoint* parent = nullptr;
    bool isObstacle = false;

    void SetParent(CAStarPoint* p, int g) {
        parent = p;
        G = g;
        F = g + H;
    }
};

class CAStar {
public:
    int nRow = 0;  // cells along x
    int nCol = 0;  // cells along z
    CAStarPoint* startAStarPoint = nullptr;
    CAStarPoint* endAStarPoint = nullptr;

    virtual ~CAStar() = default;

    void Init(int nRow, int nCol);
    void AddToMap(int nX, int nZ, int G = 0);
    void SetObstacle(int nX, int nZ);
    bool IsObstacle(int nX, int nZ) const;
    void ResetG();
    void SetStartAndEnd(int startX, int startY, int endX, int endY);
    void FindPath();
    // Cells {x, z} from the end back towards the start, the start excluded.
    std::vector<std::array<int, 2>> GetPath() const;
    virtual std::vector<CAStarPoint*> GetSurroundPoint(int nX, int nZ);
    void GetF(CAStarPoint* point) const;
    static CAStarPoint* GetMinFOfList(const std::vector<CAStarPoint*>& list);

    CAStarPoint* At(int nX, int nZ) const;

protected:
    // Appends the node at (x, z) when it is inside the grid, exists and is no obstacle.
    void Offer(std::vector<CAStarPoint*>& out, int nX, int nZ) const;

private:
    std::vector<std::unique_ptr<CAStarPoint>> arrayAStarPoint;  // [x * nCol + z]
};

// The 8-neighbour variant; diagonal steps cost the entered cell's cost.
class CAStar8 : public CAStar {
public:
    std::vector<CAStarPoint*> GetSurroundPoint(int nX, int nZ) override;
};

// Finds a path between world positions over the walkable cells its owner lists.
class CodeFindPath {
public:
    using GetAllGridCoordFunc = std::function<std::vector<glm::vec3>()>;
    using GetGridGValueFunc = std::function<int(const glm::vec3&)>;

    GetAllGridCoordFunc funcGetAllGridCoord;
    GetGridGValueFunc funcGetGridGValue;

    std::vector<glm::vec3> FindPath(const glm::vec3& src, const glm::vec3& dst) const;
};

#pragma once
// The world kit's drop manager: production areas by key and drop nodes by
// area. The game flow never drops anything; the boot only creates it.

#include <map>
#include <string>
#include <vector>

class CDropItemMgr {
public:
    struct Area {};
    struct DropNode {};
    std::map<std::string, Area> areas;
    std::map<std::string, std::vector<DropNode>> nodesByArea;
};

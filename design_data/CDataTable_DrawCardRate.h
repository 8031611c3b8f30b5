#pragma once
// Card-draw odds by card quality: entry q is the chance of quality q (entry 0 unused).

#include <vector>

class CDataTable_DrawCardRate {
public:
    static const std::vector<float> dat;
};

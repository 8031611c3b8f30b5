#pragma once
// Currency exchange rates: entry i is how many units of currency i (the CSheep indexes:
// 1 diamond, 2 gold, 3 vitality stone, 4 soul stone, 5 star coin, 6 black coin) are
// worth one diamond. Entry 0 is unused.

#include <vector>

class CDataTable_ExchangeTable {
public:
    static const std::vector<float> dat;
};

#include "design_data/CDataTable.h"

std::string CDataTable::version = "1.0.0";
platform::OrderedMap<std::string, std::string> CDataTable::cardCnToCardDid;
platform::OrderedMap<std::string, int> CDataTable::cardQualityDict;
platform::OrderedMap<int, std::vector<std::string>> CDataTable::cardQualityList;
platform::OrderedMap<int, std::vector<std::string>> CDataTable::cardQualityListForDrawCard;
platform::OrderedMap<std::string, std::string> CDataTable::cardEvoDict;
platform::OrderedMap<std::string, std::string> CDataTable::xmangCnToXMangDid;
int32_t CDataTable::ZMINGKA_INDEX = 1;
int32_t CDataTable::ZMAXGKA_INDEX = 1;
int32_t CDataTable::QMINGKA_INDEX = 1;
int32_t CDataTable::QMAXGKA_INDEX = 1;
int32_t CDataTable::JMINGKA_INDEX = 1;
int32_t CDataTable::JMAXGKA_INDEX = 1;
int32_t CDataTable::XMINGKA_INDEX = 1;
int32_t CDataTable::XMAXGKA_INDEX = 1;
int32_t CDataTable::DZMINGKA_INDEX = 1;
int32_t CDataTable::DZMAXGKA_INDEX = 1;

void CDataTable::SplitStar(const std::string& sType, int star, int& hpStar, int& atkStar) {
    hpStar = 0;
    atkStar = 0;
    // (HP stars, attack stars) for 1..5 stars.
    static const int kType1[5][2] = {{1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}};
    static const int kType2[5][2] = {{1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}};
    const int(*table)[2] = sType == "1" ? kType1 : sType == "2" ? kType2 : nullptr;
    if (!table || star < 1 || star > 5) return;
    hpStar = table[star - 1][0];
    atkStar = table[star - 1][1];
}

void CDataTable::ResetForTests() {
    cardCnToCardDid.clear();
    cardQualityDict.clear();
    cardQualityList.clear();
    cardQualityListForDrawCard.clear();
    cardEvoDict.clear();
    xmangCnToXMangDid.clear();
    for (int32_t* i :
         {&ZMINGKA_INDEX, &ZMAXGKA_INDEX, &QMINGKA_INDEX, &QMAXGKA_INDEX, &JMINGKA_INDEX,
          &JMAXGKA_INDEX, &XMINGKA_INDEX, &XMAXGKA_INDEX, &DZMINGKA_INDEX, &DZMAXGKA_INDEX})
        *i = 1;
}

#include "design_data/CDataTable.h"

#include <gtest/gtest.h>

#include "design_data/CDataTable_DrawCardRate.h"
#include "design_data/CDataTable_ExchangeTable.h"

namespace {

TEST(CDataTable, SplitStar) {
    struct Case {
        const char* type;
        int star, hp, atk;
    };
    const Case cases[] = {
        {"1", 1, 1, 0}, {"1", 2, 1, 1}, {"1", 3, 2, 1}, {"1", 4, 3, 1}, {"1", 5, 3, 2},
        {"2", 1, 1, 0}, {"2", 2, 1, 1}, {"2", 3, 2, 1}, {"2", 4, 2, 2}, {"2", 5, 3, 2},
        {"3", 4, 0, 0}, {"1", 0, 0, 0}, {"2", 6, 0, 0}, {"", 3, 0, 0},
    };
    for (const Case& c : cases) {
        int hp = -1, atk = -1;
        CDataTable::SplitStar(c.type, c.star, hp, atk);
        EXPECT_EQ(hp, c.hp) << c.type << " " << c.star;
        EXPECT_EQ(atk, c.atk) << c.type << " " << c.star;
    }
}

TEST(CDataTable, ConstantsAndRates) {
    EXPECT_EQ(CDataTable::ZSYSTEMINDEX, 1);
    EXPECT_EQ(CDataTable::DZSYSTEMINDEX, 6);
    EXPECT_EQ(CDataTable::DZMBSYSTEMINDEX, 7);
    EXPECT_EQ(CDataTable::TSYSTEMINDEX, 88);
    EXPECT_EQ(CDataTable::DSYSTEMINDEX, 89);
    EXPECT_EQ(CDataTable::version, "1.0.0");
    EXPECT_EQ(CDataTable_DrawCardRate::dat, (std::vector<float>{0.0f, 0.84f, 0.12f, 0.04f}));
    EXPECT_EQ(CDataTable_ExchangeTable::dat,
              (std::vector<float>{0.0f, 1.0f, 10.0f, 4.0f, 3.0f, 1.0f, 1.0f}));
}

TEST(CDataTable, ResetPutsIndexesBack) {
    CDataTable::cardCnToCardDid.insert_or_assign("A", "1");
    CDataTable::ZMAXGKA_INDEX = 30;
    CDataTable::DZMINGKA_INDEX = 0;
    CDataTable::ResetForTests();
    EXPECT_TRUE(CDataTable::cardCnToCardDid.empty());
    EXPECT_EQ(CDataTable::ZMAXGKA_INDEX, 1);
    EXPECT_EQ(CDataTable::DZMINGKA_INDEX, 1);
}

}  // namespace

/*
 * Holds the rates: 5 diamonds come to 50 gold by entry 2.
 */
#include "design_data/CDataTable_ExchangeTable.h"

const std::vector<float> CDataTable_ExchangeTable::dat = {0.0f, 1.0f, 10.0f, 4.0f,
                                                          3.0f, 1.0f, 1.0f};

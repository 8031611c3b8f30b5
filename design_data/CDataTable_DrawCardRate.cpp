/*
 * Holds the odds; the three used entries add up to 1.
 */
#include "design_data/CDataTable_DrawCardRate.h"

const std::vector<float> CDataTable_DrawCardRate::dat = {0.0f, 0.84f, 0.12f, 0.04f};

#pragma once
// The two instruction texts of the HUD's tip line: where to place a hero card, and
// that a target is to be chosen.

#include <string>

class CCardBattle_TipsString {
public:
    std::string str1 = "请选择上阵地点";
    std::string str2 = "请选择目标";
};

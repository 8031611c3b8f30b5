/*
 * Fills one code-to-text map while the static constants are initialised, then answers text
 * look-ups from that map.
 */
#include "battle_rules/CCardErrorCode.h"

std::map<int, std::string>& CCardErrorCode::arrayErrorMsg() {
    // Built on the first call, so the map already exists when the first constant below registers
    // its text.
    static std::map<int, std::string> messages;
    return messages;
}

int CCardErrorCode::ErrorCode(int code, const std::string& msg) {
    // A code entered twice keeps the later text.
    arrayErrorMsg()[code] = msg;
    return code;
}

// Registered in this order at static set-up; all in this file, so the order holds.
const int CCardErrorCode::NOT_ENOUGH_HERO_TIPS = ErrorCode(-10001, "场上无英雄,扣除1生命");
const int CCardErrorCode::NOT_ENOUGH_ENERGY = ErrorCode(-90001, "能量不足");
const int CCardErrorCode::CANT_ATTACK_TARGET = ErrorCode(-90002, "无法攻击该目标");
const int CCardErrorCode::CARD_INVALID_USE_ON_TARGET =
    ErrorCode(-90003, "该英雄状态下,魔法卡不起作用");
const int CCardErrorCode::CARD_CANT_ATTACK_TARGET = ErrorCode(-90004, "魔法卡不能对该目标使用");
const int CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF = ErrorCode(-90005, "目标已存在相同类型的效果");
const int CCardErrorCode::HERO_ATTACK_OUT_OF_RANGE = ErrorCode(-90006, "超出射程");
const int CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF2 = ErrorCode(-90007, "已存在");

std::string CCardErrorCode::GetErrorMsg(int code) {
    const auto& messages = arrayErrorMsg();
    const auto it = messages.find(code);
    // The text is returned as a copy, and find leaves the map unchanged for an unknown code.
    return it == messages.end() ? std::string() : it->second;
}

#pragma once
// CCardErrorCode: the codes that refused actions report to the player, each with its text.

#include <map>
#include <string>

class CCardErrorCode {
public:
    // Code to text, filled at static set-up.
    static std::map<int, std::string>& arrayErrorMsg();

    static const int NOT_ENOUGH_HERO_TIPS;        // -10001
    static const int NOT_ENOUGH_ENERGY;           // -90001
    static const int CANT_ATTACK_TARGET;          // -90002
    static const int CARD_INVALID_USE_ON_TARGET;  // -90003
    static const int CARD_CANT_ATTACK_TARGET;     // -90004
    static const int HERO_EXIST_SAME_TYPE_BUFF;   // -90005
    static const int HERO_ATTACK_OUT_OF_RANGE;    // -90006
    static const int HERO_EXIST_SAME_TYPE_BUFF2;  // -90007

    // Enters the text under the code and returns the code (the static set-up uses it).
    static int ErrorCode(int code, const std::string& msg);
    // The code's text; "" for a code without one.
    static std::string GetErrorMsg(int code);
};

#pragma once
// The deck editor's hidden switch to the debug tools: each tap on a type tab appends that
// tab's direction to CMain::backDoor, and closing the editor compares the whole string with
// the access code of the build. The code is a build setting, empty by default, so a
// default build has no way in; it is never logged or shown.

#include <string>

namespace CCardCollectBackDoor {

// A code is 12 characters, each one of these.
constexpr int kCodeLength = 12;
constexpr const char* kDirections[] = {"上", "下", "左", "右"};

// The direction of the type tab of that card type: "" 左, "1" 上, "2" 下, "3" 右; "" for
// any other type.
std::string DirectionOf(const std::string& cardType);

// The editor's opening: the string starts empty.
void Reset();
// A tap on the type tab of cardType.
void OnTabTapped(const std::string& cardType);
// The editor's closing: on a match with a well-formed code, CMain::backDoorOpen becomes
// true and the scene's debug canvas, when it has one, is activated. True on a match.
bool CheckAtClose();
// Whether entered equals a well-formed code (12 directions); an empty code never matches.
bool Matches(const std::string& entered);

// For tests only: replaces the build's code for this process ("" closes the switch).
void SetAccessCodeForTest(const std::string& code);
// For tests only: back to the build's code.
void ResetAccessCodeForTest();

}  // namespace CCardCollectBackDoor

#pragma once
// The deck editor's hidden switch to the debug tools: the editor's type tabs append their
// directions to CMain::backDoor, and closing the editor compares the whole string with the
// access code of the build. The code is a build setting, empty by default, so a
// default build has no way in; it is never logged or shown.

#include <string>

namespace CCardCollectBackDoor {

// A code is 12 characters, each one of these.
constexpr int kCodeLength = 12;
constexpr const char* kDirections[] = {"上", "下", "左", "右"};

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

#pragma once
// The game's image variant for stencil holes; it draws as a plain image here.

#include "platform/ui/Image.h"

class HoleImage : public platform::Image {};

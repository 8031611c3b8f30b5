#pragma once
// The new-player guide as the clickers see it: the overlay component whose object a
// clicked button or list item removes. The hub builds and places the guide.

#include "platform/scene/Component.h"

class CNewCommerGuide : public platform::Component {};

// Told of every clicker release; it watches nothing yet.
class CNewCommerSuggestMonitor {
public:
    static void Click() {}
};

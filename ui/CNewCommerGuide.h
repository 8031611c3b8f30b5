#pragma once
// The new-player guide as the clickers see it: the overlay component whose object a
// clicked button or list item removes. The hub builds and places the guide.

#include <string>

#include "platform/scene/Component.h"

class CImageClicker;

class CNewCommerGuide : public platform::Component {
public:
    // Asks for the guide of keyword pointing at clicker's button; the guide placed, or
    // null when none is shown. No guide rows are played yet, so none is ever shown.
    static CNewCommerGuide* Guide(const std::string& keyword, CImageClicker* clicker) {
        (void)keyword;
        (void)clicker;
        return nullptr;
    }
};

// Told of every clicker release; it watches nothing yet.
class CNewCommerSuggestMonitor {
public:
    static void Click() {}
};

#pragma once
// List-view container, reduced to the number a panel gives it at wake-up.
// The views themselves belong to the full container.

#include "platform/scene/Component.h"

class CScrollViewContainer : public platform::Component {
public:
    int iContainer = 0;
};

// Static fields of CMain, set by its static set-up.
#include "core/CMain.h"

int CMain::logLevel = 0;

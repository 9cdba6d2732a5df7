#include "modules/low/low.h"
#include "modules/high/x.h"

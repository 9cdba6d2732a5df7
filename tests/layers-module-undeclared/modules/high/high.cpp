#include "modules/low/x.h"

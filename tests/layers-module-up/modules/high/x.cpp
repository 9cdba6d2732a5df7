#include "modules/high/x.h"

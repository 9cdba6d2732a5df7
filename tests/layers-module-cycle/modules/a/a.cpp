#include "modules/a/a.h"
#include "modules/b/b.h"

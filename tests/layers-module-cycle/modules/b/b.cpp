#include "modules/b/b.h"
#include "modules/a/a.h"

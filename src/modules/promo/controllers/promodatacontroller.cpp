#include "modules/promo/controllers/promodatacontroller.h"

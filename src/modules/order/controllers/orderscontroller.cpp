#include "modules/order/controllers/orderscontroller.h"

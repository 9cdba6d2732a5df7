// Held orders, the hand-off to payment with the kitchen tickets, the split bill.
#include "modules/order/controllers/orderscontroller.h"

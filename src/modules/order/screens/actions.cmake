# The summary's save, pay and open-order actions and the customer sheets.
target_sources(pos_order_screens PRIVATE screens/summaryactions.h screens/summaryactions.cpp)
pos_order_qml(CustomerSheet.qml)

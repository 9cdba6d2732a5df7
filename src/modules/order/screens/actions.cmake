# The summary's save, pay and open-order actions and the customer sheets.
target_sources(pos_order_screens PRIVATE screens/summaryactions.h screens/summaryactions.cpp)
# The save reads the store profile through the dashboard's controller when none is stored.
target_link_libraries(pos_order_screens PUBLIC pos_dashboard pos_promo)
pos_order_qml(CustomerSheet.qml)

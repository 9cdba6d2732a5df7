# The desktop order screen's grid cart, function keys, supervisor check and open-cashier veil.
target_sources(pos_order_screens PRIVATE screens/desktopgrid.h screens/desktopgrid.cpp
    screens/panelbuttonsactions.h screens/panelbuttonsactions.cpp
    screens/supervisorcheck.h screens/supervisorcheck.cpp)
target_link_libraries(pos_order_screens PUBLIC pos_dashboard pos_product_attributes)
pos_order_qml(OrderDesktopListBuilder.qml GridCell.qml PanelButtons.qml PanelKey.qml OrderCashManagement.qml
    SupervisorDialogs.qml)

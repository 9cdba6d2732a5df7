# Panels the order screen places before their blocks land (each goes when its block brings it).
pos_order_qml(SummaryOrder.qml SummaryPayment.qml)

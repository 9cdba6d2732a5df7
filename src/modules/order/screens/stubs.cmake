# Panels the order screen places before their blocks land (each goes when its block brings it).
pos_order_qml(PanelPromo.qml SummaryOrder.qml SummaryPayment.qml PromoGotWidget.qml PromoCatalogWidget.qml)

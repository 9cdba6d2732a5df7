# The split-bill sheet and the promotion panels.
pos_order_qml(ShowMenuSplitBill.qml SplitBillRow.qml PanelPromo.qml PromoBadge.qml PromoBookIcon.qml
    PromoCatalogWidget.qml PromoGotWidget.qml ModalActivePromo.qml PromoTicketCard.qml PromoCardName.qml
    PromoCardDescription.qml PromoCardValidity.qml PromoCardChevron.qml)
# The engine and promotion data for the panels, the cards' texts and the split field's rule.
target_sources(pos_order_screens PRIVATE screens/promopanels.h screens/promopanels.cpp)
target_link_libraries(pos_order_screens PUBLIC pos_promo)

# The split-bill sheet and the promotion panels.
pos_order_qml(ShowMenuSplitBill.qml)

# The order screen's entry: its start-up, the F12 gate and the layout's proportions.
pos_add_test(tst_orderviewstart SOURCES tst_orderviewstart.cpp LIBS pos_order_screens pos_testing)

# The summary block of the order panels' tests.
# A take-away or free-table order's name placeholders through a held order.
pos_add_test(tst_summaryheld SOURCES tst_summaryheld.cpp heldfixture.h LIBS pos_order pos_backoffice pos_testing)
# The summary's rules: totals, counts, badge, discount and service texts, order types, shift checks.
pos_add_test(tst_summaryformat SOURCES tst_summaryformat.cpp LIBS pos_order_screens pos_testing)
# The summary's operations over the one cart and the live neighbours: rows, swipe, tap, order
# type and name, default customer, shift checks.
pos_add_test(tst_summarypanel SOURCES tst_summarypanel.cpp cartfixture.h LIBS pos_order_screens pos_testing)

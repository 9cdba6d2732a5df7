# The summary block of the order panels' tests.
# A take-away or free-table order's name placeholders through a held order.
pos_add_test(tst_summaryheld SOURCES tst_summaryheld.cpp heldfixture.h LIBS pos_order pos_backoffice pos_testing)

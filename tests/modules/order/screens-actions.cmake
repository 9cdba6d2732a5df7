# The actions block of the order panels' tests.
# The summary's save, pay, split and reopen actions and the customer choice over the real cart,
# customer book and engine, the local store and the stand-in back office.
pos_add_test(tst_summaryactions SOURCES tst_summaryactions.cpp cartfixture.h
    LIBS pos_order_screens pos_order_live pos_backoffice pos_testing)

# The menu block of the order panels' tests.
# The menu's own logic: the typed fields' one wait, Save, the formatters.
pos_add_test(tst_menuactions SOURCES tst_menuactions.cpp ordermenufixture.h LIBS pos_order_screens pos_testing)

# The barcode block of the order screens' tests: the scanner's keys, the scan flow of the three
# layouts over a small local catalogue, and a camera shot decoded.
pos_add_test(tst_barcodescan SOURCES tst_barcodescan.cpp tst_desktopfixture.h
    LIBS pos_order_screens pos_backoffice pos_testing)

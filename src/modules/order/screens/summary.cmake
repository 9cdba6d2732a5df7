# The order summary panel and page, the payment summary, the order-type chooser and name dialog.

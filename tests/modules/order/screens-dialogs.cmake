# The dialogs block of the order panels' tests.

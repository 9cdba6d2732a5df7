# The menu block of the order panels' tests.

# The splitpromo block of the order panels' tests.

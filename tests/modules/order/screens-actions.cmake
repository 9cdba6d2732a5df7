# The actions block of the order panels' tests.

# The summary block of the order panels' tests.

# The tiles block of the order screens' tests.

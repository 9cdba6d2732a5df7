# The portrait block of the order screens' tests.

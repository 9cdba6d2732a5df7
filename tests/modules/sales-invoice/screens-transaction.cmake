# The transaction screen's tests.

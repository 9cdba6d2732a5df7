# The completed sales' and sale detail's tests.

# The unit chooser dialog and the out-of-stock dialog.

# The open orders', order detail's and saved transactions' tests.

# The portrait order screen and its product list.

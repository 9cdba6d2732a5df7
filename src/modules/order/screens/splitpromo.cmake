# The split-bill sheet and the promotion panels.

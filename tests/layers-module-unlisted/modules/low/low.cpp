// Consists of one global integer, initialised to zero, with no include.
int low = 0;

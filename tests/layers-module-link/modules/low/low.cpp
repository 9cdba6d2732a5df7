// Holds a single zero-initialised global integer and uses no header.
int low = 0;

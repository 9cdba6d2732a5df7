// Defines one global integer with the value zero; no header is included.
int extra = 0;

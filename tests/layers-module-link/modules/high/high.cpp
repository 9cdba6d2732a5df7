// Defines one global integer set to zero and includes nothing.
int high = 0;

// Character classes: under construction.

// The counter for the machine's baseline instruction set.
#define ZAHLINO_KERN kern_schlicht
#include "solver/zaehler_kern.h"

// The lowest ui/ folder including one above it: refused.
#include "ui/MainWidget/Main.h"

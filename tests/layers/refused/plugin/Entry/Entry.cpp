// The entry object stands above every layer.
#include "ui/MainWidget/Main.h"

// Device file: the UI layer and Qt Widgets are refused; the core is not.
#include "Common/Plain.h"
#include "ui/Tips/Tip.h"
#include <QtWidgets/QLabel>

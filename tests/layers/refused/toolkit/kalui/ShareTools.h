// The toolkit's base part: Qt Widgets and the toolkit's widgets are refused.
#include "Widget.h"
#include <QWidget>
#include <QString>

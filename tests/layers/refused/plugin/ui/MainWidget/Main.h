// The highest ui/ folder: may include the ones below it, Qt Widgets and the toolkit.
#include "ui/Tips/Tip.h"
#include "kalui/Widget.h"
#include <QWidget>

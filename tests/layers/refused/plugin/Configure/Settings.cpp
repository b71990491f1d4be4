// Core file: the device layer, the UI layer, Qt Widgets and a toolkit widget are refused; the base part is not.
#include "Common/Device/Dev.h"
#include "Common/Plain.h"
#include "ui/Tips/Tip.h"
#include "kalui/ShareTools.h"
#include "kalui/Widget.h"
#include <QWidget>
#include <QString>

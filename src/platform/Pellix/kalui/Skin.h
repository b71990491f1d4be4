#pragma once

#include "PellixGlobal.h"

#include <QString>

class QWidget;

namespace kalui {

// Installs the toolkit's base skin (style sheet of the common widgets and dialogs) on the application.
PELLIX_EXPORT bool LoadSkin();

// Reads a style sheet resource as UTF-8 text; empty when it cannot be opened.
PELLIX_EXPORT QString ReadStyleSheet(const QString &resourcePath, bool *opened = nullptr);

} // namespace kalui

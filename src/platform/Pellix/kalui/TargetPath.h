#pragma once

#include "PellixGlobal.h"

#include <QString>

namespace kalui {

// The program's folder with a trailing separator. The environment variable CORVEX_HOME points it
// elsewhere (tests run in a temporary copy of the portable tree).
PELLIX_EXPORT QString GetTargetPath();

// The full name of a file in the program's folder. When the name does not exist with its exact case
// but one file matches it case-insensitively ("setup.xml" / "Setup.xml"), that file is returned.
PELLIX_EXPORT QString GetTargetPathFile(const QString &name);

} // namespace kalui

/*
 * Marks symbols as exported when ROLVANE_LIBRARY is defined, imported otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ROLVANE_LIBRARY)
#define ROLVANE_EXPORT Q_DECL_EXPORT
#else
#define ROLVANE_EXPORT Q_DECL_IMPORT
#endif

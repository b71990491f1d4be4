/*
 * Marks symbols as exported when UPGRADE_LIBRARY is defined, imported otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(UPGRADE_LIBRARY)
#define UPGRADE_EXPORT Q_DECL_EXPORT
#else
#define UPGRADE_EXPORT Q_DECL_IMPORT
#endif

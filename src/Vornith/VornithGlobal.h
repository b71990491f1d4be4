/*
 * Marks symbols as exported when building the library, imported otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(VORNITH_LIBRARY)
#define VORNITH_EXPORT Q_DECL_EXPORT
#else
#define VORNITH_EXPORT Q_DECL_IMPORT
#endif

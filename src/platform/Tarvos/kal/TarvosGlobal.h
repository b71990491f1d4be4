/*
 * Exports marked symbols while building the library, imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(TARVOS_LIBRARY)
#define TARVOS_EXPORT Q_DECL_EXPORT
#else
#define TARVOS_EXPORT Q_DECL_IMPORT
#endif

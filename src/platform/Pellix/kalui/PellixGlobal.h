/*
 * Exports the symbols where PELLIX_LIBRARY is defined and imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(PELLIX_LIBRARY)
#define PELLIX_EXPORT Q_DECL_EXPORT
#else
#define PELLIX_EXPORT Q_DECL_IMPORT
#endif

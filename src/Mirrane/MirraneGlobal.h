/*
 * Exports the marked classes while the library itself is built and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(MIRRANE_LIBRARY)
#define MIRRANE_EXPORT Q_DECL_EXPORT
#else
#define MIRRANE_EXPORT Q_DECL_IMPORT
#endif

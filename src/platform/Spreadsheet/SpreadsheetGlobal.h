/*
 * Exports the library's marked classes while building it, imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(SPREADSHEET_LIBRARY)
#define SPREADSHEET_EXPORT Q_DECL_EXPORT
#else
#define SPREADSHEET_EXPORT Q_DECL_IMPORT
#endif

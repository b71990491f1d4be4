/*
 * Makes TasksManage an exported class under YSELT_LIBRARY, an imported one otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(YSELT_LIBRARY)
#define YSELT_EXPORT Q_DECL_EXPORT
#else
#define YSELT_EXPORT Q_DECL_IMPORT
#endif

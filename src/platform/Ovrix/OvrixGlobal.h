/*
 * Defines the OVRIX_API prefix: C linkage under C++, default visibility when building the library.
 */
#ifndef OVRIX_GLOBAL_H
#define OVRIX_GLOBAL_H

#if defined(OVRIX_LIBRARY)
#define OVRIX_EXPORT __attribute__((visibility("default")))
#else
#define OVRIX_EXPORT
#endif

#ifdef __cplusplus
#define OVRIX_API extern "C" OVRIX_EXPORT
#else
#define OVRIX_API OVRIX_EXPORT
#endif

#endif

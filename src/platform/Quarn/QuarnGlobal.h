/*
 * Gives API declarations C linkage under C++, and default symbol visibility where QUARN_LIBRARY is
 * defined.
 */
#pragma once

#if defined(QUARN_LIBRARY)
#define QUARN_EXPORT __attribute__((visibility("default")))
#else
#define QUARN_EXPORT
#endif

#ifdef __cplusplus
#define QUARN_EXTERN_C extern "C"
#else
#define QUARN_EXTERN_C
#endif

#define QUARN_API QUARN_EXTERN_C QUARN_EXPORT

/*
 * Sets linkage and visibility of the library's functions: C linkage under C++, default visibility
 * while SORVIK_LIBRARY is defined.
 */
#ifndef SORVIK_GLOBAL_H
#define SORVIK_GLOBAL_H

#if defined(SORVIK_LIBRARY)
#define SORVIK_EXPORT __attribute__((visibility("default")))
#else
#define SORVIK_EXPORT
#endif

#ifdef __cplusplus
#define SORVIK_EXTERN_C extern "C"
#else
#define SORVIK_EXTERN_C
#endif

#define SORVIK_API SORVIK_EXTERN_C SORVIK_EXPORT

#endif

/*
 * Gives OVRIN_API functions C linkage and, when OVRIN_LIBRARY is defined, exported symbols.
 */
#ifndef OVRIN_GLOBAL_H
#define OVRIN_GLOBAL_H

#if defined(OVRIN_LIBRARY)
/* Keeps them exported even under -fvisibility=hidden. */
#define OVRIN_EXPORT __attribute__((visibility("default")))
#else
#define OVRIN_EXPORT
#endif

#ifdef __cplusplus
#define OVRIN_EXTERN_C extern "C"
#else
#define OVRIN_EXTERN_C
#endif

#define OVRIN_API OVRIN_EXTERN_C OVRIN_EXPORT

#endif

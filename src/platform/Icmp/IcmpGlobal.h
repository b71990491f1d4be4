/*
 * Makes marked classes visible outside the shared library when ICMP_LIBRARY is defined.
 */
#pragma once

#if defined(ICMP_LIBRARY)
#define ICMP_EXPORT __attribute__((visibility("default")))
#else
#define ICMP_EXPORT
#endif

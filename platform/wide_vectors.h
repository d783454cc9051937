// Hot loops built twice, for AVX2 and for any processor of their kind; the loader picks one.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PLAT_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define PLAT_WIDE_VECTORS
#endif

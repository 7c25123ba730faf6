// The counter for processors with AVX-512 (F, VL, BW, DQ) beside AVX2, compiled for them whatever
// the build's flags.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512vl,avx512bw,avx512dq,avx2,bmi,bmi2,popcnt,lzcnt"))), apply_to = function)
#else
#pragma GCC target("avx512f,avx512vl,avx512bw,avx512dq,avx2,bmi,bmi2,popcnt,lzcnt")
#endif
#define ZAHLINO_KERN kern_avx512
#define ZAHLINO_KERN_AVX512 1
#include "solver/zaehler_kern.h"
#if defined(__clang__)
#pragma clang attribute pop
#endif
#endif

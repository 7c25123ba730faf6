// The counter for processors with AVX2 (and BMI2), compiled for them whatever the build's flags.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2,popcnt,lzcnt"))), apply_to = function)
#else
#pragma GCC target("avx2,bmi,bmi2,popcnt,lzcnt")
#endif
#define ZAHLINO_KERN kern_avx2
#define ZAHLINO_KERN_AVX2 1
#include "solver/zaehler_kern.h"
#if defined(__clang__)
#pragma clang attribute pop
#endif
#endif

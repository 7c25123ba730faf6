/*
 * Routes a count to one of the compiled copies of the kernel through a plain function pointer. The
 * processor's features decide which copies may run; the caller either names one or gets the
 * widest. Both entries pass puzzle, limit and solution buffer through unchanged, so the kernel's
 * own rules for them hold.
 */
#include "solver/zaehler.h"

namespace zahlino {

#define ZAHLINO_KERN_ERKLAEREN(ns) \
    namespace ns { int Zählen(const std::uint8_t* Rätsel, int Grenze, std::uint8_t* Lösung); }
ZAHLINO_KERN_ERKLAEREN(kern_schlicht)
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define ZAHLINO_KERN_X86 1
ZAHLINO_KERN_ERKLAEREN(kern_avx2)
ZAHLINO_KERN_ERKLAEREN(kern_avx512)
#endif
#undef ZAHLINO_KERN_ERKLAEREN

namespace zähler {

namespace {

using Kern = int (*)(const std::uint8_t*, int, std::uint8_t*);

// Does not ask the processor: callers must pass only a set that is Vorhanden, or the copy may hit
// an illegal instruction.
Kern KernVon(Befehlssatz b) {
    switch (b) {
#if defined(ZAHLINO_KERN_X86)
    case Befehlssatz::Avx512: return kern_avx512::Zählen;
    case Befehlssatz::Avx2: return kern_avx2::Zählen;
#endif
    default: return kern_schlicht::Zählen;
    }
}

Kern BesterKern() { return KernVon(Bester()); }

#if defined(ZAHLINO_KERN_X86)
// What the processor offers, asked once (the first caller waits for it, the others read it).
struct Ausstattung {
    bool Avx2, Avx512;
};

const Ausstattung& Prozessor() {
    static const Ausstattung a = [] {
        __builtin_cpu_init();
        const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
                          __builtin_cpu_supports("popcnt");
        // Requires avx2 as well, since the AVX-512 copy is also compiled for AVX2 and BMI2 and
        // uses pext.
        const bool avx512 = avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                            __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq");
        return Ausstattung{avx2, avx512};
    }();
    return a;
}
#endif

}  // namespace

bool Vorhanden(Befehlssatz b) {
    switch (b) {
    case Befehlssatz::Schlicht: return true;
#if defined(ZAHLINO_KERN_X86)
    case Befehlssatz::Avx2: return Prozessor().Avx2;
    case Befehlssatz::Avx512: return Prozessor().Avx512;
#endif
    // Without the x86 copies, Avx2 and Avx512 land here, so Bester falls through to Schlicht.
    default: return false;
    }
}

Befehlssatz Bester() {
    if (Vorhanden(Befehlssatz::Avx512)) return Befehlssatz::Avx512;
    if (Vorhanden(Befehlssatz::Avx2)) return Befehlssatz::Avx2;
    return Befehlssatz::Schlicht;
}

int Zählen(Befehlssatz b, const std::uint8_t* Rätsel, int Grenze, std::uint8_t* Lösung) {
    // An absent set drops straight to the baseline, not to the next narrower one: Avx512 on an
    // AVX2-only processor runs kern_schlicht.
    return KernVon(Vorhanden(b) ? b : Befehlssatz::Schlicht)(Rätsel, Grenze, Lösung);
}

int Zählen(const std::uint8_t* Rätsel, int Grenze, std::uint8_t* Lösung) {
    // Chosen on the first call, with initialisation that is thread-safe; later calls only go
    // through the pointer.
    static const Kern k = BesterKern();
    return k(Rätsel, Grenze, Lösung);
}

}  // namespace zähler
}  // namespace zahlino

/*
 * Combines one cached processor check with a process-wide override, which each WithoutAvx2 object
 * sets and then restores to its earlier value, so nested objects work.
 */
#include "engine/base/Cpu.h"

namespace engine::cpu {

namespace {

bool detected() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

bool& withoutAvx2() {
    static bool off = false;
    return off;
}

}  // namespace

bool avx2() {
    static const bool has = detected();
    return has && !withoutAvx2();
}

WithoutAvx2::WithoutAvx2() : before_(withoutAvx2()) {
    withoutAvx2() = true;
}

WithoutAvx2::~WithoutAvx2() {
    withoutAvx2() = before_;
}

}  // namespace engine::cpu

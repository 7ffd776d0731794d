#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Sixteen bytes side by side: the compiler turns arithmetic, comparisons and selections on them
// into vector instructions on any target, plain SSE2 included.
using ByteLanes = uint8_t __attribute__((vector_size(16)));
using SignedByteLanes = int8_t __attribute__((vector_size(16)));
constexpr size_t kByteLanes = 16;

template <class Lanes>
Lanes loadLanes(const void* from) {
    Lanes v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

template <class Lanes>
void storeLanes(void* to, Lanes v) {
    std::memcpy(to, &v, sizeof v);
}

// Sets every byte with whole-vector stores: a plain fill of a few hundred bytes becomes a
// string instruction, whose start-up costs more than the stores.
template <size_t N>
void fillLanes(std::array<uint8_t, N>& bytes, uint8_t value) {
    static_assert(N % kByteLanes == 0);
    const ByteLanes v = ByteLanes{} + value;
#pragma GCC unroll 16
    for (size_t i = 0; i < N; i += kByteLanes) storeLanes(bytes.data() + i, v);
}

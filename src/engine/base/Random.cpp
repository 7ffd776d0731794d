#include "engine/base/Random.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/base/Cpu.h"

namespace engine {

namespace {

uint64_t splitmix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t systemSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

void Rng::seed(uint64_t seed) {
    uint64_t state = seed;
    for (uint64_t& word : s_) word = splitmix64(state);
}

// The batched bounded draws. The generator's steps are the one chain that cannot be shortened:
// each step here only keeps the word its output comes from, and four steps behind, the outputs
// and Lemire's bounded values of the last four are worked out in vector registers, beside the
// chain. A low half below its bound, where the exact method may draw again, is only noted: the
// caller then replays the draws one by one.
struct RngAhead {
    // out[i] = (high half of the output of s1[i]) * bounds[i] >> 32; false where in doubt.
    static bool mapScalar(const uint64_t* s1, const uint8_t* bounds, uint8_t* out, size_t n) {
        bool sure = true;
        for (size_t i = 0; i < n; ++i) {
            const uint64_t output = Rng::rotl(s1[i] * 5, 7) * 9;
            const uint64_t m = (output >> 32) * bounds[i];
            sure = sure && static_cast<uint32_t>(m) >= bounds[i];
            out[i] = static_cast<uint8_t>(m >> 32);
        }
        return sure;
    }

    template <class Map>
    [[gnu::always_inline]] static inline bool run(Rng& rng, const uint8_t* bounds, uint8_t* out,
                                                  size_t count) {
        Rng r = rng;  // a local copy stays in registers
        Map map;
        // The words of the last kDepth groups; a group is read back as one vector only once its
        // four stores have long left the core, which a read right behind them would wait for.
        constexpr size_t kDepth = 4;
        alignas(32) uint64_t s1[kDepth][4];
        const size_t groups = count / 4;
#pragma GCC unroll 4
        for (size_t g = 0; g < groups; ++g) {
            uint64_t* words = s1[g % kDepth];
#pragma GCC unroll 4
            for (int lane = 0; lane < 4; ++lane) {
                words[lane] = r.s_[1];
                r.nextU64();
            }
            if (g + 1 >= kDepth) {
                const size_t done = g + 1 - kDepth;
                map(s1[done % kDepth], bounds + 4 * done, out + 4 * done);
            }
        }
        for (size_t done = groups >= kDepth ? groups + 1 - kDepth : 0; done < groups; ++done)
            map(s1[done % kDepth], bounds + 4 * done, out + 4 * done);
        bool sure = map.sure();
        for (size_t i = 4 * groups; i < count; ++i) {
            const uint64_t word = r.s_[1];
            r.nextU64();
            sure = mapScalar(&word, bounds + i, out + i, 1) && sure;
        }
        rng = r;
        return sure;
    }

#if defined(__x86_64__)
    struct Sse2 {
        __m128i doubtful = _mm_setzero_si128();

        static __m128i output(__m128i x) {
            x = _mm_add_epi64(x, _mm_slli_epi64(x, 2));
            x = _mm_or_si128(_mm_slli_epi64(x, 7), _mm_srli_epi64(x, 57));
            return _mm_add_epi64(x, _mm_slli_epi64(x, 3));
        }
        // The bounded values of two steps, in the low halves of the 64-bit lanes.
        __m128i two(const uint64_t* s1, __m128i n) {
            const __m128i x = output(_mm_load_si128(reinterpret_cast<const __m128i*>(s1)));
            const __m128i m = _mm_mul_epu32(_mm_srli_epi64(x, 32), n);
            // unsigned low < bound, as signed comparisons of both moved by 2^31
            const __m128i sign = _mm_set1_epi32(static_cast<int>(0x80000000u));
            const __m128i low = _mm_xor_si128(_mm_and_si128(m, _mm_set1_epi64x(0xFFFFFFFF)), sign);
            doubtful = _mm_or_si128(doubtful, _mm_cmpgt_epi32(_mm_xor_si128(n, sign), low));
            return _mm_srli_epi64(m, 32);
        }
        void operator()(const uint64_t* s1, const uint8_t* bounds, uint8_t* out) {
            uint32_t four;
            std::memcpy(&four, bounds, sizeof four);
            const __m128i zero = _mm_setzero_si128();
            // the four bounds widened to 32 bits, then two to a vector of 64-bit lanes
            const __m128i n32 = _mm_unpacklo_epi16(
                _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero), zero);
            const __m128i a = two(s1, _mm_unpacklo_epi32(n32, zero));
            const __m128i b = two(s1 + 2, _mm_unpackhi_epi32(n32, zero));
            // the values (each below 256) gathered into four bytes
            const __m128i values =
                _mm_unpacklo_epi64(_mm_shuffle_epi32(a, _MM_SHUFFLE(3, 1, 2, 0)),
                                   _mm_shuffle_epi32(b, _MM_SHUFFLE(3, 1, 2, 0)));
            const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(values, zero), zero);
            four = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
            std::memcpy(out, &four, sizeof four);
        }
        bool sure() const { return _mm_movemask_epi8(doubtful) == 0; }
    };

    struct Avx2;
    static bool sse2(Rng& rng, const uint8_t* bounds, uint8_t* out, size_t count) {
        return run<Sse2>(rng, bounds, out, count);
    }
    static bool avx2(Rng& rng, const uint8_t* bounds, uint8_t* out, size_t count);
#else
    struct Plain {
        bool ok = true;
        void operator()(const uint64_t* s1, const uint8_t* bounds, uint8_t* out) {
            ok = mapScalar(s1, bounds, out, 4) && ok;
        }
        bool sure() const { return ok; }
    };
    static bool plain(Rng& rng, const uint8_t* bounds, uint8_t* out, size_t count) {
        return run<Plain>(rng, bounds, out, count);
    }
#endif
};

#if defined(__x86_64__)
// Everything of the AVX2 version, down to its vector's initial value, is built for AVX2; it only
// runs where the processor has it.
#pragma GCC push_options
#pragma GCC target("avx2")
struct RngAhead::Avx2 {
    __m256i doubtful;

    Avx2() : doubtful(_mm256_setzero_si256()) {}
    void operator()(const uint64_t* s1, const uint8_t* bounds, uint8_t* out) {
        __m256i x = _mm256_load_si256(reinterpret_cast<const __m256i*>(s1));
        x = _mm256_add_epi64(x, _mm256_slli_epi64(x, 2));
        x = _mm256_or_si256(_mm256_slli_epi64(x, 7), _mm256_srli_epi64(x, 57));
        x = _mm256_add_epi64(x, _mm256_slli_epi64(x, 3));
        uint32_t four;
        std::memcpy(&four, bounds, sizeof four);
        const __m256i n = _mm256_cvtepu8_epi64(_mm_cvtsi32_si128(static_cast<int>(four)));
        const __m256i m = _mm256_mul_epu32(_mm256_srli_epi64(x, 32), n);
        const __m256i low = _mm256_and_si256(m, _mm256_set1_epi64x(0xFFFFFFFF));
        // low >= bound exactly where the larger of the two is the low half
        const __m256i atLeast = _mm256_cmpeq_epi32(_mm256_max_epu32(low, n), low);
        doubtful = _mm256_or_si256(doubtful, _mm256_xor_si256(atLeast, _mm256_set1_epi32(-1)));
        // the four values are the low bytes of the products' high halves
        const __m256i high = _mm256_shuffle_epi8(
            _mm256_srli_epi64(m, 32),
            _mm256_setr_epi8(0, 8, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 8, -1,
                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
        const __m128i both =
            _mm_unpacklo_epi16(_mm256_castsi256_si128(high), _mm256_extracti128_si256(high, 1));
        four = static_cast<uint32_t>(_mm_cvtsi128_si32(both));
        std::memcpy(out, &four, sizeof four);
    }
    bool sure() const { return _mm256_testz_si256(doubtful, doubtful) != 0; }
};

bool RngAhead::avx2(Rng& rng, const uint8_t* bounds, uint8_t* out, size_t count) {
    return run<Avx2>(rng, bounds, out, count);
}
#pragma GCC pop_options
#endif

namespace {

bool drawAhead(Rng& rng, const uint8_t* bounds, uint8_t* out, size_t count) {
#if defined(__x86_64__)
    return cpu::avx2() ? RngAhead::avx2(rng, bounds, out, count)
                       : RngAhead::sse2(rng, bounds, out, count);
#else
    return RngAhead::plain(rng, bounds, out, count);
#endif
}

}  // namespace

void Rng::belowEach(std::span<const uint8_t> bounds, std::span<uint8_t> out) {
    // A bound of 0 makes no draw, which the batch cannot follow: those runs take the exact way.
    const bool noZero = bounds.empty() || std::memchr(bounds.data(), 0, bounds.size()) == nullptr;
    const Rng start = *this;
    if (noZero && drawAhead(*this, bounds.data(), out.data(), bounds.size())) return;
    *this = start;
    for (size_t i = 0; i < bounds.size(); ++i) out[i] = static_cast<uint8_t>(range(0, bounds[i]));
}

float Rng::range(float a, float b) {
    // Weighted form: exact at both ends and free of overflow for far-apart bounds.
    const double u = value();
    const auto r = static_cast<float>(a * (1.0 - u) + b * u);
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

Vec2 Rng::insideUnitCircle() {
    for (;;) {
        const Vec2 p{range(-1.f, 1.f), range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

Rng& Random::global() {
    static Rng rng(systemSeed());
    return rng;
}

void Random::seed(uint64_t seed) {
    global().seed(seed);
}

}  // namespace engine

/*
 * Replaces the global new and delete operators and stands in front of the runtime's dynamic cast,
 * so that each call through them raises a counter of the calling thread. FramePhases reads those
 * counters before and after each step and draw, and the functions here reduce the differences to
 * medians and means for the benchmark's report. Counts only ever grow, so a reading means
 * something only as the difference of two snapshots taken on the same thread. Memory taken
 * straight from malloc is not counted.
 */
#include "FrameCounters.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

// Per thread and plain: a locked add on every allocation would slow what is measured. A frame
// runs on one thread, so its own counts are the ones to read.
thread_local uint64_t allocationCount = 0;
thread_local uint64_t castCount = 0;

// A size of zero asks for one byte, because malloc(0) may return null, which would look like a
// failure here. The count rises before the attempt, so a failed one counts too.
void* allocate(std::size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// The size is rounded up to a multiple of the alignment, as aligned_alloc may require: 40 bytes
// aligned to 32 become 71 / 32 * 32 = 64. A size of zero rounds to zero and takes one full
// alignment unit instead.
void* allocateAligned(std::size_t size, std::align_val_t align) {
    ++allocationCount;
    std::size_t a = static_cast<std::size_t>(align);
    std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}

using DynamicCast = void* (*)(const void*, const abi::__class_type_info*,
                              const abi::__class_type_info*, std::ptrdiff_t);

}  // namespace

namespace bench {

// The time is left at 0; FramePhases::measure() fills it in for a whole phase.
CountSnapshot counts() {
    return {allocationCount, castCount};
}

// The vector is taken by value because nth_element reorders it. Only the middle position needs to
// be right, so a full sort is avoided: {4, 1, 3, 2} gives the element at index 2, which is 3.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double FramePhases::drawMs() const {
    std::vector<double> v;
    v.reserve(draw_.size());
    for (const CountSnapshot& f : draw_) v.push_back(f.ms);
    return median(std::move(v));
}

// Adds the step and draw of the same index before taking the median, which can differ from the sum
// of the two medians. A phase with fewer frames counts as 0 for the rest: steps {1, 2, 3} with
// draws {4, 4} give {5, 6, 3}, so 5.
double FramePhases::frameMs() const {
    std::vector<double> v;
    size_t n = std::max(step_.size(), draw_.size());
    v.reserve(n);
    for (size_t i = 0; i < n; ++i)
        v.push_back((i < step_.size() ? step_[i].ms : 0) + (i < draw_.size() ? draw_[i].ms : 0));
    return median(std::move(v));
}

// Allocations in fewer than half of the steps do not show: {0, 0, 7, 0, 0} gives 0.
uint64_t FramePhases::steadyStepAllocations() const {
    std::vector<double> v;
    v.reserve(step_.size());
    for (const CountSnapshot& f : step_) v.push_back(static_cast<double>(f.allocations));
    return static_cast<uint64_t>(median(std::move(v)));
}

void FramePhases::put(benchmark::State& state, const std::string& phase,
                      const std::vector<CountSnapshot>& frames) {
    if (frames.empty()) return;
    // The member pointer lets one routine report either count. Counts {0, 0, 0, 0, 50} give a
    // median of 0 and a mean of 10, so the mean reveals the rare costly frame.
    auto report = [&](const char* what, uint64_t CountSnapshot::*field) {
        std::vector<uint64_t> v;
        v.reserve(frames.size());
        double sum = 0;
        for (const CountSnapshot& f : frames) {
            v.push_back(f.*field);
            sum += static_cast<double>(f.*field);
        }
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        state.counters[phase + what] = static_cast<double>(v[v.size() / 2]);
        state.counters[phase + what + "Mean"] = sum / static_cast<double>(v.size());
    };
    report("Allocs", &CountSnapshot::allocations);
    report("Casts", &CountSnapshot::casts);
}

}  // namespace bench

// Every dynamic_cast the compiler cannot settle by itself goes through the runtime's
// __dynamic_cast: counted here, then passed on to it.
extern "C" void* __dynamic_cast(const void* src, const abi::__class_type_info* srcType,
                                const abi::__class_type_info* dstType, std::ptrdiff_t hint) {
    // RTLD_NEXT finds the definition after this one in the search order; a plain lookup could
    // return this very function and recurse. The static keeps the lookup to the first call.
    static const auto runtime = reinterpret_cast<DynamicCast>(dlsym(RTLD_NEXT, "__dynamic_cast"));
    ++castCount;
    return runtime(src, srcType, dstType, hint);
}

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
// This form must report failure as null, so the bad_alloc from allocate() is caught here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// Memory from aligned_alloc is released with free like that from malloc, so the aligned forms need
// nothing special.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

#include "core/ShopTables.h"

#include <atomic>

namespace {

// A fresh mask for every stored value, so equal values never look alike in memory.
uint32_t nextMask() {
    static std::atomic<uint32_t> state{0x2545F491u};
    uint32_t x = state.fetch_add(0x9E3779B9u, std::memory_order_relaxed);
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    return x;
}

}  // namespace

void shopData::Masked::set(int v) {
    mask_ = nextMask();
    stored_ = static_cast<uint32_t>(v) ^ mask_;
}

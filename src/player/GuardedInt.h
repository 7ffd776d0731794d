#pragma once

#include <atomic>
#include <cstdint>

// A 32-bit value kept XOR-masked in memory, so that a memory scanner searching for the balance on
// screen does not find it. The mask changes on every write.
class GuardedInt {
  public:
    GuardedInt(int32_t value = 0) { set(value); }  // NOLINT: implicit, for field defaults

    int32_t get() const { return static_cast<int32_t>(masked_ ^ mask_); }
    void set(int32_t value) {
        mask_ = nextMask();
        masked_ = static_cast<uint32_t>(value) ^ mask_;
    }

    bool operator==(const GuardedInt& other) const { return get() == other.get(); }

  private:
    // Any changing pattern serves; this one must not touch the game's random source, whose
    // sequence tests and replays depend on.
    static uint32_t nextMask() {
        static std::atomic<uint64_t> state{0x2545F4914F6CDD1Dull};
        uint64_t z = state.fetch_add(0x9E3779B97F4A7C15ull, std::memory_order_relaxed);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>(z ^ (z >> 31));
    }

    uint32_t mask_ = 0;
    uint32_t masked_ = 0;
};

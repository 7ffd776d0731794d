#pragma once

namespace engine::cpu {

// Whether the processor runs AVX2 instructions: a few hot loops have a quicker version for it
// and a plain one for any x86-64 processor, with the same results.
bool avx2();

// While one lives, avx2() answers false, so tests also run the plain versions.
class WithoutAvx2 {
  public:
    WithoutAvx2();
    ~WithoutAvx2();
    WithoutAvx2(const WithoutAvx2&) = delete;
    WithoutAvx2& operator=(const WithoutAvx2&) = delete;

  private:
    bool before_;
};

}  // namespace engine::cpu

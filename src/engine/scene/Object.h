#pragma once

#include <memory>

namespace engine {

// Base of everything a weak handle can point at. The token outlives the object and is cleared
// when the object is really destroyed, so stored handles can test whether it is still alive.
class Object {
  public:
    Object() : token_(std::make_shared<Object*>(this)) {}
    // A copy is a new object with its own identity.
    Object(const Object&) : token_(std::make_shared<Object*>(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { *token_ = nullptr; }

    const std::shared_ptr<Object*>& token() const { return token_; }

    // True once destruction was asked for (it takes effect at the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

  protected:
    friend class Engine;
    bool destroyRequested_ = false;

  private:
    std::shared_ptr<Object*> token_;
};

// A weak handle. get() is null once the object has been destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : token_(p ? p->token() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (!token_ || !*token_) return nullptr;
        return static_cast<T*>(*token_);
    }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { token_.reset(); }

    // Identity, not liveness: two handles of one destroyed object stay equal.
    bool operator==(const Ref& o) const { return token_ == o.token_; }
    bool operator==(const T* p) const { return get() == p; }
    const std::shared_ptr<Object*>& token() const { return token_; }

  private:
    std::shared_ptr<Object*> token_;
};

}  // namespace engine

#pragma once

#include <type_traits>
#include <utility>

// The single-owner pointer: deletes its object when reset or destroyed.
template <class T> class OwnerPtr
{
public:
  OwnerPtr() noexcept = default;
  explicit OwnerPtr(T* object) noexcept : m_object(object) {}
  OwnerPtr(const OwnerPtr&) = delete;
  OwnerPtr& operator=(const OwnerPtr&) = delete;
  OwnerPtr(OwnerPtr&& other) noexcept : m_object(other.Release()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> OwnerPtr(OwnerPtr<U>&& other)
  noexcept : m_object(other.Release())
  {
    static_assert(std::is_same_v<T, U> || std::has_virtual_destructor_v<T>,
                  "owning through a base needs a virtual destructor");
  }
  ~OwnerPtr() { Reset(nullptr); }

  OwnerPtr& operator=(OwnerPtr&& other) noexcept
  {
    Reset(other.Release());
    return *this;
  }

  // Holds the object and deletes the old one; the object already held stays.
  void Reset(T* object = nullptr)
  {
    if (object != m_object)
    {
      T* old = std::exchange(m_object, object);
      delete old;
    }
  }

  // Gives up the object without deleting it.
  T* Release() noexcept { return std::exchange(m_object, nullptr); }

  T* Get() const noexcept { return m_object; }
  T* operator->() const noexcept { return m_object; }
  T& operator*() const noexcept { return *m_object; }
  explicit operator bool() const noexcept { return m_object != nullptr; }

private:
  T* m_object = nullptr;
};

#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

// The reference-counted owning pointer: a shared count and the object. The
// count is atomic, because shared singletons are copied on more than one
// thread; the object itself is still used by one thread at a time.
template <class T> class SmartPtr
{
public:
  SmartPtr() noexcept = default;
  explicit SmartPtr(T* object) { Reset(object); }
  SmartPtr(const SmartPtr& other) noexcept : m_count(other.m_count), m_object(other.m_object) { AddRef(); }
  SmartPtr(SmartPtr&& other) noexcept
      : m_count(std::exchange(other.m_count, nullptr)), m_object(std::exchange(other.m_object, nullptr))
  {
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> SmartPtr(const SmartPtr<U>& other)
  noexcept : m_count(other.m_count), m_object(other.m_object)
  {
    static_assert(std::is_same_v<T, U> || std::has_virtual_destructor_v<T>,
                  "sharing through a base needs a virtual destructor");
    AddRef();
  }
  ~SmartPtr() { Reset(nullptr); }

  SmartPtr& operator=(const SmartPtr& other) noexcept
  {
    SmartPtr copy(other);
    Swap(copy);
    return *this;
  }
  SmartPtr& operator=(SmartPtr&& other) noexcept
  {
    SmartPtr moved(std::move(other));
    Swap(moved);
    return *this;
  }

  // Holds the object with a new count of 1, then releases the old pair.
  void Reset(T* object = nullptr)
  {
    std::atomic<int32_t>* oldCount = m_count;
    T* oldObject = m_object;
    m_count = object ? new std::atomic<int32_t>(1) : nullptr;
    m_object = object;
    Release(oldCount, oldObject);
  }

  // Gives up the object without deleting it when this pointer is its only
  // holder, and answers it; answers null and changes nothing while others
  // share the object (they would delete it later).
  T* ReleaseSole() noexcept
  {
    if (m_count == nullptr || m_count->load() != 1)
    {
      return nullptr;
    }
    delete std::exchange(m_count, nullptr);
    return std::exchange(m_object, nullptr);
  }

  T* Get() const noexcept { return m_object; }
  T* operator->() const noexcept { return m_object; }
  T& operator*() const noexcept { return *m_object; }
  explicit operator bool() const noexcept { return m_object != nullptr; }
  int32_t UseCount() const noexcept { return m_count ? m_count->load() : 0; }

  void Swap(SmartPtr& other) noexcept
  {
    std::swap(m_count, other.m_count);
    std::swap(m_object, other.m_object);
  }

  friend bool operator==(const SmartPtr& a, const SmartPtr& b) noexcept { return a.m_object == b.m_object; }

  // Shares the pair as another type when the object is one (else empty).
  template <class U> SmartPtr<U> DynamicCast() const noexcept
  {
    SmartPtr<U> result;
    if (U* object = dynamic_cast<U*>(m_object))
    {
      result.m_count = m_count;
      result.m_object = object;
      result.AddRef();
    }
    return result;
  }

private:
  template <class U> friend class SmartPtr;

  void AddRef() noexcept
  {
    if (m_count)
    {
      m_count->fetch_add(1, std::memory_order_relaxed);
    }
  }

  static void Release(std::atomic<int32_t>* count, T* object)
  {
    if (count && count->fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
      delete count;
      delete object;
    }
  }

  std::atomic<int32_t>* m_count = nullptr;
  T* m_object = nullptr;
};

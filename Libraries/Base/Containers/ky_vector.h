/*
 * Wraps std::vector and takes over its growth when single elements are added. Appends and inserts
 * go through emplace_back and emplace, which check for a full buffer and call Grow before the
 * standard vector would reallocate by its own rule. The other operations pass straight through, so
 * reserve and resize leave the capacity to std::vector. Iterators are those of std::vector and
 * become invalid under the same conditions, including each time Grow runs.
 */
#pragma once

#include "Base/Errors/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// The container library's dynamic array. A full vector grows to 4096 bytes'
// worth of elements when it was empty and to twice its size otherwise;
// checked access raises os_out_of_range.
template <class T> class ky_vector
{
public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;
  using reference = T&;
  using const_reference = const T&;

  ky_vector() = default;
  ky_vector(std::initializer_list<T> items)
  {
    // Adding one by one sends the first element through Grow, so even a short list gets the large
    // first block; an empty list allocates nothing.
    for (const T& item : items)
    {
      push_back(item);
    }
  }

  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }
  template <class... Args> T& emplace_back(Args&&... args)
  {
    if (m_items.size() == m_items.capacity())
    {
      // The arguments may refer into this vector: build the element first.
      T value(std::forward<Args>(args)...);
      // Growing moves the elements to a new block, which would leave an argument such as v[0]
      // dangling. If building the value throws, the vector has not been changed yet.
      Grow();
      return m_items.emplace_back(std::move(value));
    }
    return m_items.emplace_back(std::forward<Args>(args)...);
  }

  iterator insert(const_iterator pos, const T& value) { return emplace(pos, value); }
  iterator insert(const_iterator pos, T&& value) { return emplace(pos, std::move(value)); }
  template <class... Args> iterator emplace(const_iterator pos, Args&&... args)
  {
    if (m_items.size() == m_items.capacity())
    {
      // Grow invalidates pos, so the place is kept as an index and turned back into an iterator on
      // the new block. Inserting before the third element keeps index 2.
      size_type index = pos - m_items.cbegin();
      T value(std::forward<Args>(args)...);
      Grow();
      return m_items.insert(m_items.cbegin() + index, std::move(value));
    }
    return m_items.emplace(pos, std::forward<Args>(args)...);
  }

  iterator erase(const_iterator pos) { return m_items.erase(pos); }
  iterator erase(const_iterator first, const_iterator last) { return m_items.erase(first, last); }
  void pop_back() { m_items.pop_back(); }
  void clear() noexcept { m_items.clear(); }
  void reserve(size_type n) { m_items.reserve(n); }
  void resize(size_type n) { m_items.resize(n); }
  void resize(size_type n, const T& value)
  {
    // Filling an empty vector needs no move of old elements (g++ 12 at -O3
    // warns about the move it cannot rule out).
    if (m_items.empty())
    {
      m_items.assign(n, value);
      return;
    }
    m_items.resize(n, value);
  }

  size_type size() const noexcept { return m_items.size(); }
  size_type capacity() const noexcept { return m_items.capacity(); }
  bool empty() const noexcept { return m_items.empty(); }

  // Unchecked, unlike at: an index of size() or more is undefined behaviour.
  T& operator[](size_type i) { return m_items[i]; }
  const T& operator[](size_type i) const { return m_items[i]; }
  T& at(size_type i)
  {
    CheckIndex(i);
    return m_items[i];
  }
  const T& at(size_type i) const
  {
    CheckIndex(i);
    return m_items[i];
  }
  T& front() { return m_items.front(); }
  const T& front() const { return m_items.front(); }
  T& back() { return m_items.back(); }
  const T& back() const { return m_items.back(); }
  T* data() noexcept { return m_items.data(); }
  const T* data() const noexcept { return m_items.data(); }

  iterator begin() noexcept { return m_items.begin(); }
  iterator end() noexcept { return m_items.end(); }
  const_iterator begin() const noexcept { return m_items.begin(); }
  const_iterator end() const noexcept { return m_items.end(); }
  const_iterator cbegin() const noexcept { return m_items.cbegin(); }
  const_iterator cend() const noexcept { return m_items.cend(); }

  friend bool operator==(const ky_vector& a, const ky_vector& b) { return a.m_items == b.m_items; }

private:
  // The index is unsigned, so a negative value converted by the caller becomes huge and is caught
  // by this one comparison.
  void CheckIndex(size_type i) const
  {
    if (i >= m_items.size())
    {
      ThrowOutOfRange();
    }
  }

  void Grow()
  {
    size_type n = m_items.capacity();
    // Capacity decides, not size: a cleared vector keeps its block and later doubles it. Elements
    // of 12 bytes start at 4096 / 12 = 341 and go on to 682; for elements larger than 4096 bytes
    // the division gives 0, so the maximum raises it to 1.
    m_items.reserve(n == 0 ? std::max<size_type>(1, 4096 / sizeof(T)) : 2 * n);
  }

  std::vector<T> m_items;
};

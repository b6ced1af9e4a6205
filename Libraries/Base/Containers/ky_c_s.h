#pragma once

#include "Base/Containers/ky_c_f.h"
#include "Base/Containers/ky_c_i.h"
#include "Base/Containers/ky_key_of.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Errors/Exceptions.h"

#include <cstddef>
#include <utility>

// A container of values with a find policy and an insert policy; it never
// holds two elements with equal keys. With the default policies it keeps the
// order of insertion (see ky_o_c_s for the sorted member of the family).
template <class V, class K = typename ky_key_of<V>::type, class Container = ky_vector<V>,
          class FindPolicy = ky_c_f, class InsertPolicy = ky_c_i,
          class Less = typename ky_key_of<V>::comparer>
class ky_c_s
{
public:
  using value_type = V;
  using key_type = K;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;

  ky_c_s() = default;
  ky_c_s(const ky_c_s&) = default;
  ky_c_s(ky_c_s&&) noexcept = default;
  ky_c_s& operator=(const ky_c_s&) = default;
  ky_c_s& operator=(ky_c_s&&) noexcept = default;
  virtual ~ky_c_s() = default;

  // The element whose key equals the key, or End().
  iterator Find(const K& key) { return FindPolicy::Find(m_items, key, m_less); }
  const_iterator Find(const K& key) const { return FindPolicy::Find(m_items, key, m_less); }
  bool Contains(const K& key) const { return Find(key) != m_items.end(); }

  // (position, inserted): false with the present element's position when an
  // element with an equal key exists.
  std::pair<iterator, bool> Insert(const V& value) { return InsertPolicy::Insert(m_items, value, m_less); }
  std::pair<iterator, bool> Insert(V&& value)
  {
    return InsertPolicy::Insert(m_items, std::move(value), m_less);
  }

  // Removes the element at the position; later positions become invalid.
  iterator Erase(const_iterator pos) { return m_items.erase(pos); }
  void Clear() noexcept { m_items.clear(); }
  void Reserve(std::size_t n) { m_items.reserve(n); }

  std::size_t Size() const noexcept { return m_items.size(); }
  bool IsEmpty() const noexcept { return m_items.empty(); }
  // Checked access by index: raises os_out_of_range past the end.
  V& At(std::size_t i) { return m_items.at(i); }
  const V& At(std::size_t i) const { return m_items.at(i); }
  V& operator[](std::size_t i) { return m_items[i]; }
  const V& operator[](std::size_t i) const { return m_items[i]; }

  iterator begin() noexcept { return m_items.begin(); }
  iterator end() noexcept { return m_items.end(); }
  const_iterator begin() const noexcept { return m_items.begin(); }
  const_iterator end() const noexcept { return m_items.end(); }
  iterator End() noexcept { return m_items.end(); }
  const_iterator End() const noexcept { return m_items.end(); }

  const Container& Items() const noexcept { return m_items; }

private:
  Container m_items;
  Less m_less;
};

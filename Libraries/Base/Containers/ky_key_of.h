#pragma once

#include "Base/Containers/ky_m_o_s_c.h"

#include <functional>
#include <utility>

// The key of a container element: the element itself, or the first member of
// a pair; with the comparer that orders elements by that key.
template <class V> struct ky_key_of
{
  using type = V;
  using comparer = std::less<V>;
  static const V& Get(const V& value) { return value; }
};

template <class A, class B> struct ky_key_of<std::pair<A, B>>
{
  using type = A;
  using comparer = ky_m_o_s_c<A, std::pair<A, B>>;
  static const A& Get(const std::pair<A, B>& value) { return value.first; }
};

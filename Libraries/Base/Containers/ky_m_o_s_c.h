#pragma once

#include <functional>

// Key comparer of sorted maps: orders pairs by their first members with Less.
// It also compares a pair with a bare key, for searches.
template <class K, class P, class Less = std::less<K>> struct ky_m_o_s_c
{
  bool operator()(const P& a, const P& b) const { return Less()(a.first, b.first); }
  bool operator()(const P& a, const K& b) const { return Less()(a.first, b); }
  bool operator()(const K& a, const P& b) const { return Less()(a, b.first); }
};

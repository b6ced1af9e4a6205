#pragma once

#include <algorithm>

// Find policy of the sorted containers: binary search for the lower bound of
// the key, then an equality test.
struct ky_o_c_s_f
{
  template <class Items, class K, class Less>
  static auto LowerBound(Items& items, const K& key, const Less& less)
  {
    return std::lower_bound(items.begin(), items.end(), key, less);
  }

  template <class Items, class K, class Less> static auto Find(Items& items, const K& key, const Less& less)
  {
    auto it = LowerBound(items, key, less);
    if (it != items.end() && less(key, *it))
    {
      return items.end();
    }
    return it;
  }
};

#pragma once

#include "Base/Containers/ky_key_of.h"
#include "Base/Containers/ky_o_c_s_f.h"

#include <utility>

// Insert policy of the sorted containers: insert at the lower bound unless an
// element with an equal key is there.
struct ky_o_c_s_i
{
  template <class Items, class V, class Less>
  static std::pair<typename Items::iterator, bool> Insert(Items& items, V&& value, const Less& less)
  {
    using E = typename Items::value_type;
    const auto& key = ky_key_of<E>::Get(value);
    auto it = ky_o_c_s_f::LowerBound(items, key, less);
    if (it != items.end() && !less(key, *it))
    {
      return {it, false};
    }
    return {items.insert(it, std::forward<V>(value)), true};
  }
};

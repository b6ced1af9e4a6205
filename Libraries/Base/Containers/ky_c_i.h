#pragma once

#include "Base/Containers/ky_c_f.h"

#include <utility>

// Insert policy of the unordered containers: append at the end unless an
// element with an equal key is present.
struct ky_c_i
{
  template <class Items, class V, class Less>
  static std::pair<typename Items::iterator, bool> Insert(Items& items, V&& value, const Less& less)
  {
    using E = typename Items::value_type;
    auto it = ky_c_f::Find(items, ky_key_of<E>::Get(value), less);
    if (it != items.end())
    {
      return {it, false};
    }
    items.push_back(std::forward<V>(value));
    return {items.end() - 1, true};
  }
};

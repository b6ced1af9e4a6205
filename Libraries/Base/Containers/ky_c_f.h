#pragma once

#include "Base/Containers/ky_key_of.h"

// Find policy of the unordered containers: the first element whose key equals
// the key sought, by linear scan.
struct ky_c_f
{
  template <class Items, class K, class Less> static auto Find(Items& items, const K& key, const Less&)
  {
    using V = typename std::remove_cv_t<Items>::value_type;
    auto it = items.begin();
    for (; it != items.end(); ++it)
    {
      if (ky_key_of<V>::Get(*it) == key)
      {
        break;
      }
    }
    return it;
  }
};

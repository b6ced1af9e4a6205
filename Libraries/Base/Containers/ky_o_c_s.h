#pragma once

#include "Base/Containers/ky_c_s.h"
#include "Base/Containers/ky_o_c_s_f.h"
#include "Base/Containers/ky_o_c_s_i.h"

// The sorted member of the container family: elements ordered by their key
// with the comparer, found by binary search, one element per key.
template <class V, class K = typename ky_key_of<V>::type, class Less = typename ky_key_of<V>::comparer,
          class Container = ky_vector<V>>
class ky_o_c_s : public ky_c_s<V, K, Container, ky_o_c_s_f, ky_o_c_s_i, Less>
{
};

#pragma once

#include "Base/CKelmoraID.h"

#include <cstdint>
#include <vector>

// An object the computer player weighs (one of its cities, a foreign
// stack) with its strength on the strength scale.
class ObjectDanger
{
public:
  ObjectDanger() = default;
  ObjectDanger(const CKelmoraID& objectId, int32_t dangerValue) : id(objectId), value(dangerValue) {}
  virtual ~ObjectDanger() = default;
  ObjectDanger(const ObjectDanger&) = default;
  ObjectDanger& operator=(const ObjectDanger&) = default;

  CKelmoraID id;
  int32_t value = -1;
};

using CityDangerList = std::vector<ObjectDanger>;
using EnemyStackList = std::vector<ObjectDanger>;

#pragma once

#include "Data/Items/IItemExtension.h"

class CKelmoraID;

// An item that lays a unit modifier on its bearer while equipped.
class IItemExEquipment : public IItemExtension
{
public:
  static constexpr ItemInterface kKey = ItemInterface::Equipment;

  virtual const CKelmoraID* GetModifierId() const = 0;
};

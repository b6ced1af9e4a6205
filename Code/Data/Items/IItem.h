#pragma once

#include "Data/Items/IItemExtension.h"
#include "Data/Loading/IKelObject.h"

class CCurrency;
class CGlobalData;
class LItemCategory;

// An item type: the root interface; its other aspects are reached through
// GetExtension.
class IItem : public IKelObject
{
public:
  virtual const LItemCategory* GetCategory() const = 0;
  virtual const char* GetName() const = 0;
  virtual const char* GetDescription() const = 0;
  virtual const char* GetImageId() const = 0;
  virtual const CCurrency* GetValue() const = 0;
  // The extension of the same object for the key, or null.
  virtual IItemExtension* GetExtension(ItemInterface key) = 0;
  // Checks the item's references once all tables are loaded.
  virtual void Link(const CGlobalData& registry) = 0;
};

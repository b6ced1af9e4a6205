#pragma once

#include "Base/CKelmoraID.h"

// What the building branch rules need to know of a player's capital and of
// the building types.
class IBuildingFacts
{
public:
  virtual ~IBuildingFacts() = default;
  // False when the player has no building set at all.
  virtual bool HasBuildingSet() const = 0;
  virtual bool IsBuilt(const CKelmoraID& building) const = 0;
  // The building's REQUIRED building, or null when it names none.
  virtual const CKelmoraID* GetRequired(const CKelmoraID& building) const = 0;
  virtual bool AreExclusive(const CKelmoraID& first, const CKelmoraID& second) const = 0;
};

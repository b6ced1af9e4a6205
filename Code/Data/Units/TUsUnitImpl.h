#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsUnit.h"

class CGlobalData;
struct UnitRow;

// The root part of every unit type: its identifier and category.
class TUsUnitImpl : public IUsUnit
{
public:
  explicit TUsUnitImpl(const UnitRow& row);

  const CKelmoraID* GetId() const override { return &m_id; }
  // Each leaf class answers its own extensions; the root part has none.
  IUsUnitExtension* GetExtension(UsInterface) override { return nullptr; }
  const LUnitCategory* GetCategory() const override { return &m_category; }
  virtual void Link(const CGlobalData&) {}

private:
  CKelmoraID m_id;
  LUnitCategory m_category;
};

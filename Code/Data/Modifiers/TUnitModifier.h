#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Loading/IKelObject.h"

class CDBTable;
class CGlobalData;
class CUmModifier;
class IDBenvironment;
class IUsUnit;
class LModifGroup;
class LUnitCategory;

// A unit-modifier type of the game data: its id, its group and the prototype
// modifier that units receive copies of.
class TUnitModifier : public IKelObject
{
public:
  // Reads one row of the modifier table and the lines that belong to it.
  TUnitModifier(CDBTable& row, const char* folder, IDBenvironment* environment, const CGlobalData& registry);
  TUnitModifier(const TUnitModifier&) = delete;
  TUnitModifier& operator=(const TUnitModifier&) = delete;
  ~TUnitModifier() override;

  const CKelmoraID* GetId() const override;
  virtual bool CanApplyToUnit(IUsUnit* unit) const;
  virtual bool CanApplyToCategory(const LUnitCategory* category) const;
  // Whether the unit already has all the modifier would give it.
  bool AddsNothingTo(IUsUnit* unit) const;
  // A new copy of the prototype, owned by the caller.
  virtual CUmModifier* CreateModifier() const;

  const LModifGroup& GetGroup() const;

private:
  struct Record;
  OwnerPtr<Record> m_record;
};

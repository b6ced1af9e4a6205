#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"

class CDBTable;
class CGlobalData;
class IUsUnit;
class LUnitCategory;
class LModifierElement;

// One link of a unit's modifier chain. The modifier stands above the unit
// (or the modifier) below it, answers the same interfaces and changes some of
// their values. A unit's chain is owned by the scenario unit; a modifier only
// points at its neighbours.
class CUmModifier
{
public:
  explicit CUmModifier(const CKelmoraID& modifierId);
  CUmModifier(const CUmModifier& other);
  CUmModifier& operator=(const CUmModifier&) = delete;
  virtual ~CUmModifier();

  virtual CUmModifier* Clone() const = 0;
  virtual bool CanApplyToUnit(IUsUnit* unit) const = 0;
  virtual bool CanApplyToCategory(const LUnitCategory* category) const = 0;
  virtual bool HasPenalty() const = 0;
  virtual bool HasBonus() const = 0;
  // Whether the unit would gain nothing from this modifier: all it gives,
  // the unit has already. False unless a kind of modifier can tell.
  virtual bool AddsNothingTo(IUsUnit*) const { return false; }

  void SetNext(CUmModifier* next) { m_link->next = next; }
  void SetPrev(IUsUnit* previous) { m_link->previous = previous; }
  CUmModifier* GetNext() const { return m_link->next; }
  IUsUnit* GetPrev() const { return m_link->previous; }
  const CKelmoraID* GetModifierId() const { return &m_link->modifierId; }

protected:
  // Reads every selected row of the line table, handing each TYPE to
  // ReadLine; a type the class does not take stops the load.
  void ReadLines(CDBTable& table, const CGlobalData& registry);
  // Reads the columns of one line; false when the class does not take the type.
  virtual bool ReadLine(const LModifierElement& type, CDBTable& table, const CGlobalData& registry) = 0;

private:
  struct LinkRecord
  {
    CUmModifier* next = nullptr;
    IUsUnit* previous = nullptr;
    CKelmoraID modifierId;
  };
  OwnerPtr<LinkRecord> m_link;
};

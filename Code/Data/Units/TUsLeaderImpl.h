#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsLeader.h"

class CGlobalData;
struct UnitRow;

// The part of the leaders that can be hired and upgraded.
class TUsLeaderImpl : public IUsLeader
{
public:
  explicit TUsLeaderImpl(const UnitRow& row);

  const LLeaderCategory* GetCategory() const override { return &m_category; }
  const CKelmoraID* GetPrevId() const override { return m_prevId.Get(); }
  const CCurrency* GetEnrollCost() const override { return &m_enrollCost; }

  virtual void Link(const CGlobalData& registry) { LinkLeader(registry); }

protected:
  // The previous leader, when set, must be a unit type that leads a stack
  // and can be hired as a leader.
  void LinkLeader(const CGlobalData& registry) const;

private:
  CKelmoraID m_id;
  OwnerPtr<CKelmoraID> m_prevId;
  CCurrency m_enrollCost;
  LLeaderCategory m_category;
};

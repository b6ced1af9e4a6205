#pragma once

#include "Scenario/Visitors/Spells/CCastVisitor.h"

// Records that a listed player used a wand or scroll item of the scenario,
// until a turn.
class CVisitorAddWandCast : public CCastVisitor
{
public:
  CVisitorAddWandCast(const CKelmoraID& playerId, const CKelmoraID& itemId, const CTurnNumber& stopTurn,
                      IKelmoraObjectMap* objectMap);

private:
  bool Check(const CKelSpellCast& casts) const override;
  bool Change(CKelSpellCast* casts) override;

  CKelmoraID m_itemId;
};

bool ApplyAddWandCast(const CKelmoraID& playerId, const CKelmoraID& item, const CTurnNumber& stopTurn,
                      IKelmoraObjectMap* objectMap, int mode);

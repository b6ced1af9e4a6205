#pragma once

#include "Scenario/Visitors/Spells/CCastVisitor.h"

// Ends a listed player's spell, wand and scroll casts that stop at the turn
// or before.
class CVisitorDelCast : public CCastVisitor
{
public:
  CVisitorDelCast(const CKelmoraID& playerId, const CTurnNumber& turn, IKelmoraObjectMap* objectMap);

private:
  bool Check(const CKelSpellCast& casts) const override;
  bool Change(CKelSpellCast* casts) override;
};

bool ApplyDelCast(const CKelmoraID& playerId, const CTurnNumber& turn, IKelmoraObjectMap* objectMap,
                  int mode);

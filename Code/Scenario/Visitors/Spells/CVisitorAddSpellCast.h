#pragma once

#include "Scenario/Visitors/Spells/CCastVisitor.h"

// Records that a listed player cast a spell of the game data, until a turn.
class CVisitorAddSpellCast : public CCastVisitor
{
public:
  CVisitorAddSpellCast(const CKelmoraID& playerId, const CKelmoraID& spellId, const CTurnNumber& stopTurn,
                       IKelmoraObjectMap* objectMap);

private:
  bool Check(const CKelSpellCast& casts) const override;
  bool Change(CKelSpellCast* casts) override;

  CKelmoraID m_spellId;
};

bool ApplyAddSpellCast(const CKelmoraID& playerId, const CKelmoraID& spellId, const CTurnNumber& stopTurn,
                       IKelmoraObjectMap* objectMap, int mode);

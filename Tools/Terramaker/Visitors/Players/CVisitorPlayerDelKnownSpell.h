/*
 * Declares the visitor that makes a player forget one spell, and the function that builds it and
 * runs it over a scenario.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Takes a spell from a listed player's known spells.
class CVisitorPlayerDelKnownSpell : public CEditorVisitor
{
public:
  CVisitorPlayerDelKnownSpell(const CKelmoraID& playerId, const CKelmoraID& spellId,
                              IKelmoraObjectMap* objectMap);

  bool VisitPlayerList(int mode, CKelPlayerList* players) override;

private:
  // Both ids are held by value, so the caller's may go once the constructor returns.
  CKelmoraID m_player;
  CKelmoraID m_spell;
};

bool ApplyPlayerDelKnownSpell(const CKelmoraID& playerId, const CKelmoraID& spellId,
                              IKelmoraObjectMap* objectMap, int mode);
}

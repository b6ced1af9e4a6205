#include "Server/Actions/CSpellActions.h"

bool CSpellActions::SpellCast(const CKelmoraID& /*player*/, const CKelmoraID& /*spell*/,
                              const MapPosition& /*target*/)
{
  return false;
}

bool CSpellActions::CastWandScroll(const CKelmoraID& /*player*/, const CKelmoraID& /*stack*/,
                                   const CKelmoraID& /*holder*/, const CKelmoraID& /*item*/,
                                   const MapPosition& /*target*/)
{
  return false;
}

bool CSpellActions::SpellResearch(const CKelmoraID& /*player*/, const CKelmoraID& /*spell*/)
{
  return false;
}

/*
 * Records which player used which spell or item and until which turn, in two lists of the same
 * shape: one for spells, one for wands and scrolls. Each list entry stands for one use, so the
 * counts are the number of matching entries. Nothing here drops an entry by itself when its turn
 * passes; RemoveExpiredCasts must be called for the player before the counts reflect the new turn.
 * Both lists share the file's helpers for counting, erasing and streaming.
 */
#include "Scenario/Players/CKelSpellCast.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <algorithm>

namespace
{
// Player and origin must both match. The end turn is not looked at, so an entry past its turn
// still counts until it is erased.
int CountCasts(const CKelSpellCast::Casts& casts, const CKelmoraID& player, const CKelmoraID& origin)
{
  return static_cast<int>(std::count_if(casts.begin(), casts.end(),
                                        [&](const CKelSpellCast::Cast& cast)
                                        { return cast.player == player && cast.origin == origin; }));
}

void EraseExpired(CKelSpellCast::Casts* casts, const CKelmoraID& player, const CTurnNumber& turn)
{
  // The end turn itself counts as expired: at turn 5 the player's entries ending at 4 and 5 go and
  // one ending at 6 stays. Entries of other players stay whatever their turn.
  std::erase_if(*casts, [&](const CKelSpellCast::Cast& cast)
                { return cast.player == player && cast.endTurn.Get() <= turn.Get(); });
}

bool StreamCasts(IKelmoraStreamEnv* env, const char* table, int countType, const CKelmoraID& id,
                 CKelSpellCast::Casts* casts)
{
  auto fields = [](IKelmoraStream* stream, CKelSpellCast::Cast* cast)
  {
    return stream->StreamId("PLAYER_ID", &cast->player) && stream->StreamId("ORIGIN", &cast->origin) &&
           StreamTurn(stream, "TURN_STOP", &cast->endTurn);
  };
  // The check accepts each entry, because repeats are legitimate here: two equal entries mean two
  // uses.
  return StreamEntryList(env, table, countType, id, casts, fields,
                         [](const CKelSpellCast::Cast&) { return true; });
}
}

CKelSpellCast::CKelSpellCast(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelSpellCast::~CKelSpellCast() = default;

bool CKelSpellCast::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitSpellCast(mode, this);
}

int CKelSpellCast::CountSpellCasts(const CKelmoraID& player, const CKelmoraID& spell) const
{
  return CountCasts(m_spells, player, spell);
}

int CKelSpellCast::CountWandCasts(const CKelmoraID& player, const CKelmoraID& item) const
{
  return CountCasts(m_wands, player, item);
}

bool CKelSpellCast::AddSpellCast(CScenarioVisitor* /*visitor*/, const CKelmoraID& player,
                                 const CKelmoraID& spell, const CTurnNumber& endTurn)
{
  // No search for an equal entry comes first, so casting the same spell twice makes
  // CountSpellCasts answer 2.
  m_spells.push_back({player, spell, endTurn});
  return true;
}

bool CKelSpellCast::AddWandCast(CScenarioVisitor* /*visitor*/, const CKelmoraID& player,
                                const CKelmoraID& item, const CTurnNumber& endTurn)
{
  m_wands.push_back({player, item, endTurn});
  return true;
}

bool CKelSpellCast::RemoveExpiredCasts(CScenarioVisitor* /*visitor*/, const CKelmoraID& player,
                                       const CTurnNumber& turn)
{
  EraseExpired(&m_spells, player, turn);
  EraseExpired(&m_wands, player, turn);
  return true;
}

bool CKelSpellCast::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // The order is part of the stored form, and the wand list is not streamed once the spell list
  // has failed.
  return StreamCasts(env, kSpellStreamName, StreamCountTypes::CASTSPELL, m_id, &m_spells) &&
         StreamCasts(env, kWandStreamName, StreamCountTypes::CASTWAND, m_id, &m_wands);
}

CKelSpellCast* GetSpellCast(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelSpellCast>(objectMap, CKelmoraScenario::CASTS);
}

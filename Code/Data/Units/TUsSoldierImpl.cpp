/*
 * Reads a unit's battle data from its row and answers queries from the stored values. Immunities
 * are copied out of the side tables, while the attack is kept as an id and looked up in the
 * registry on each call. LinkSoldier confirms that the records named by the race and attack ids
 * exist.
 */
#include "Data/Units/TUsSoldierImpl.h"

#include "Base/Database/CDBTable.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/UnitChecks.h"
#include "Data/Units/UnitRow.h"

#include <cstring>

namespace
{
// Counted in bytes by strlen, so a name of 18 passes and one of 19 throws; an empty name throws
// too.
constexpr std::size_t kMaxNameLength = 18;
}

// Keeps the address of the row's registry, which must outlive this object because GetAttack uses
// it.
TUsSoldierImpl::TUsSoldierImpl(const UnitRow& row) : m_registry(&row.registry)
{
  CDBTable& table = row.table;
  ReadIdField(m_id, table, "UNIT_ID");
  ReadTextField(m_name, table, "NAME_TXT", row.registry.GetTextTable());
  const std::size_t nameLength = std::strlen(m_name.GetText());
  if (nameLength == 0 || nameLength > kMaxNameLength)
  {
    ThrowDbFormatted("DB Unit: Unit name '%s' too long", m_name.GetText());
  }
  ReadTextField(m_description, table, "DESC_TXT", row.registry.GetTextTable());
  ReadOptionalIdField(m_raceId, table, "RACE_ID");
  ReadEnumField(m_branch, table, "BRANCH", row.registry.GetUnitBranches());
  ReadBoolField(m_small, table, "SIZE_SMALL");
  ReadBoolField(m_male, table, "SEX_M");
  ReadIntField(m_level, table, "LEVEL");
  m_hitPoints = ReadValidInt(table, "HIT_POINT", 1, 1000);
  m_armor = CPercent(ReadValidInt(table, "ARMOR", 0, 90));
  m_regeneration = CPercent(ReadValidInt(table, "REGEN", 0, 100));
  ReadIntField(m_xpNext, table, "XP_NEXT");
  ReadIntField(m_xpKilled, table, "XP_KILLED");
  ReadCurrencyField(m_reviveCost, table, "REVIVE_C");
  ReadCurrencyField(m_healCost, table, "HEAL_C");
  ReadCurrencyField(m_enrollCost, table, "ENROLL_C");
  ReadCurrencyField(m_trainingCost, table, "TRAINING_C");
  ReadIdField(m_attackId, table, "ATTACK_ID");
  // Needs m_id, read at the start, as the key; a unit without immunity rows gets an empty list.
  m_immunities = row.sides.Immunities(m_id);
}

const LImmuneCat* TUsSoldierImpl::GetImmunity(const LAttackSource* source) const
{
  if (source != nullptr)
  {
    // The side tables hold a source at most once per unit, so the first match is the only one. A
    // null or unlisted source ends at L_NOTIMMUNE.
    for (const UnitImmunity& immunity : m_immunities)
    {
      if (immunity.first == *source)
      {
        return &immunity.second;
      }
    }
  }
  return &LImmuneCat::L_NOTIMMUNE;
}

IAttack* TUsSoldierImpl::GetAttack() const
{
  return FindRecord<IAttack>(m_registry->GetAttacks(), m_attackId);
}

void TUsSoldierImpl::LinkSoldier(const CGlobalData& registry) const
{
  if (m_raceId)
  {
    LinkUnitTo(m_id, *m_raceId, registry.GetRaces());
  }
  // Unlike the race, the attack is required: a missing attacks table throws here, where LinkUnitTo
  // would let it pass.
  if (registry.GetAttacks() == nullptr || registry.GetAttacks()->FindObject(m_attackId) == nullptr)
  {
    ThrowLinkError(m_id, m_attackId, kUnitTableFile);
  }
}

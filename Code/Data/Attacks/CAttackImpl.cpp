/*
 * Reads an attack type from the current table row and checks its numbers on the way. The class
 * decides which of the later columns are read; a skipped one leaves its field at the default, so
 * damage and healing stay 0 and the level stays -1. A refused value throws out of the constructor,
 * so no half-read attack remains.
 */
#include "Data/Attacks/CAttackImpl.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

#include <climits>

CAttackImpl::CAttackImpl(CDBTable& table, const CGlobalData& registry)
{
  // Read first because CheckRange names the attack by this identifier in its error text.
  ReadIdField(m_id, table, "ATT_ID");
  ReadTextField(m_name, table, "NAME_TXT", registry.GetTextTable());
  ReadTextField(m_description, table, "DESC_TXT", registry.GetTextTable());
  ReadEnumField(m_class, table, "CLASS", registry.GetAttackClasses());
  ReadEnumField(m_source, table, "SOURCE", registry.GetAttackSources());
  ReadEnumField(m_reach, table, "REACH", registry.GetAttackReaches());
  m_initiative = ReadChecked(table, "INITIATIVE", 1, 150);

  // Needs m_class to be read already. For a healing or damage-boosting attack the POWER column is
  // not looked at.
  const bool hasPower = m_class == LAttackClass::L_PARALYZE || m_class == LAttackClass::L_PETRIFY ||
                        m_class == LAttackClass::L_DAMAGE || m_class == LAttackClass::L_DRAIN ||
                        m_class == LAttackClass::L_FEAR;
  if (hasPower)
  {
    ReadPercentField(m_power, table, "POWER");
    CheckRange(m_power.Get(), table, "POWER", 50, 100);
  }
  if (m_class == LAttackClass::L_DAMAGE || m_class == LAttackClass::L_DRAIN)
  {
    m_damage = ReadChecked(table, "QTY_DAM", 1, 250);
  }
  if (m_class == LAttackClass::L_HEAL)
  {
    // INT_MAX leaves only the lower bound in effect: 0 throws, 1 passes.
    m_heal = ReadChecked(table, "QTY_HEAL", 1, INT_MAX);
  }
  if (m_class == LAttackClass::L_BOOST_DAMAGE)
  {
    m_level = ReadChecked(table, "LEVEL", 1, 3);
  }
}

int32_t CAttackImpl::ReadChecked(CDBTable& table, const char* field, int32_t lowest, int32_t highest) const
{
  int32_t value = 0;
  ReadIntField(value, table, field);
  CheckRange(value, table, field, lowest, highest);
  return value;
}

void CAttackImpl::CheckRange(int32_t value, CDBTable& table, const char* field, int32_t lowest,
                             int32_t highest) const
{
  // Both bounds are themselves allowed: for INITIATIVE with 1 to 150, 150 passes and 151 throws.
  if (value < lowest || value > highest)
  {
    ThrowDbFormatted(
        "DB: Invalid value '%d' in field '%s', Attack '%s'\n    Table is '%s'\n    Query is '%s'", value,
        field, IdString(m_id).c_str(), DbTableName(table), DbTableQuery(table));
  }
}

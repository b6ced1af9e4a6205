/*
 * Holds the link record with the modifier's identifier and runs the row loop that reads its lines.
 * Each row's TYPE goes to the virtual ReadLine, where the derived class takes the value or refuses
 * the type.
 */
#include "Data/Modifiers/CUmModifier.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

CUmModifier::CUmModifier(const CKelmoraID& modifierId) : m_link(new LinkRecord)
{
  m_link->modifierId = modifierId;
}

// Copies the link record itself, so a clone and its source do not share one.
CUmModifier::CUmModifier(const CUmModifier& other) : m_link(new LinkRecord(*other.m_link)) {}

CUmModifier::~CUmModifier() = default;

void CUmModifier::ReadLines(CDBTable& table, const CGlobalData& registry)
{
  // A modifier needs at least one line; an empty row set throws, naming its identifier.
  if (table.Eof())
  {
    ThrowDbMissing(DbTableName(table), IdString(m_link->modifierId).c_str());
  }
  auto readLine = [this](CDBTable& row, const CGlobalData& data, int)
  {
    LModifierElement type;
    ReadEnumField(type, row, "TYPE", data.GetModifierElements());
    if (!ReadLine(type, row, data))
    {
      ThrowDbFormatted("DB: Error loading modifier. Invalid type '%d' in table '%s'. \n    Query: %s",
                       type.GetId(), DbTableName(row), DbTableQuery(row));
    }
  };
  ForEachRow(table, readLine, registry, 0);
}

/*
 * Loads a modifier's lines from a table and leaves the handling of each to ReadLine. ReadLines
 * goes from the current row to the end, reads the row's type and offers it to ReadLine, whose
 * refusal ends the load with an exception.
 */
#include "Data/CUmModifier.h"

#include "Base/CDBTable.h"
#include "Data/CGlobalData.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/Enumerations.h"
#include "Data/IdString.h"

CUmModifier::CUmModifier(const CKelmoraID& modifierId) : m_link(new LinkRecord)
{
  m_link->modifierId = modifierId;
}

// The new object gets a link record of its own, copied from the other's.
CUmModifier::CUmModifier(const CUmModifier& other) : m_link(new LinkRecord(*other.m_link)) {}

CUmModifier::~CUmModifier() = default;

void CUmModifier::ReadLines(CDBTable& table, const CGlobalData& registry)
{
  // Without this test the loop would accept a modifier with no lines in silence.
  if (table.Eof())
  {
    ThrowDbMissing(DbTableName(table), IdString(m_link->modifierId).c_str());
  }
  for (; !table.Eof(); table.Next())
  {
    LModifierElement type;
    ReadEnumField(type, table, "TYPE", registry.GetModifierElements());
    if (!ReadLine(type, table, registry))
    {
      ThrowDbFormatted("DB: Error loading modifier. Invalid type '%d' in table '%s'. \n    Query: %s",
                       type.GetId(), DbTableName(table), DbTableQuery(table));
    }
  }
}

#pragma once

#include "Data/Enums/Enumerations.h"
#include "Data/Texts/CTextRef.h"

#include <cstdint>

class CDBTable;
class CGlobalData;

// A noble's mission of one category with its name, its description and its
// base chance of success in percent (1..100).
class TNobleAction
{
public:
  // Reads the current row of "GAction.dbf", its category first; throws
  // KyDbException.
  TNobleAction(CDBTable& row, const CGlobalData& registry);

  const LNobleActionCat& GetCategory() const { return m_category; }
  int32_t GetChance() const { return m_chance; }
  // The texts; empty when the reference has no text table.
  const char* GetName() const { return m_name.GetText(); }
  const char* GetDescription() const { return m_description.GetText(); }

private:
  LNobleActionCat m_category;
  int32_t m_chance = 0;
  CTextRef m_name;
  CTextRef m_description;
};

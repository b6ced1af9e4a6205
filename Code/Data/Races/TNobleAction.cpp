/*
 * Fills one noble action from the row the caller has positioned, taking the category values and
 * the text table from the registry.
 */
#include "Data/Races/TNobleAction.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbReaders.h"

TNobleAction::TNobleAction(CDBTable& row, const CGlobalData& registry)
{
  ReadEnumField(m_category, row, "CATEGORY", registry.GetNobleActionCategories());
  ReadIntField(m_chance, row, "CHANCE", 1, 100);
  ReadTextField(m_name, row, "NAME_TXT", registry.GetTextTable());
  ReadTextField(m_description, row, "DESC_TXT", registry.GetTextTable());
}

/*
 * Loads the behaviours into a map keyed by category identifier and proves the set complete before
 * the constructor ends. Each row becomes one shared object; a repeated category stops the load at
 * once, and a final count finds absent ones. Find then only searches the map.
 */
#include "Data/World/CAiAttitudesTable.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

namespace
{
using AttitudesMap = std::map<int32_t, SmartPtr<CAiAttitudes>>;

void ReadAttitudesRow(CDBTable& row, AttitudesMap& attitudes, const CGlobalData& registry)
{
  SmartPtr<CAiAttitudes> record(new CAiAttitudes(row, registry));
  const LAttitudesCategory& category = record->GetCategory();
  // The map refuses a second entry under the same key, and that refusal is what reveals the
  // duplicate.
  if (!attitudes.emplace(category.GetId(), record).second)
  {
    ThrowDbFormatted("AiAttitudes: Duplicate category %s", category.GetText());
  }
}
}

CAiAttitudesTable::CAiAttitudesTable(const char* folder, IDBenvironment* environment,
                                     const CGlobalData& registry)
{
  CDBTable rows = OpenDbTable(environment, folder, "GAI.dbf", "");
  ForEachRow(rows, ReadAttitudesRow, m_attitudes, registry);
  const LAttitudesCategoryTable* categories = registry.GetAttitudesCategories();
  // Comparing sizes is enough because duplicates have already thrown: with five categories and
  // four entries, one has no row.
  if (categories == nullptr || m_attitudes.size() != categories->GetEntries().size())
  {
    ThrowDbException("AiAttitudes: Missing behaviors");
  }
}

CAiAttitudesTable::~CAiAttitudesTable() = default;

CAiAttitudes* CAiAttitudesTable::Find(const LAttitudesCategory& category) const
{
  const auto it = m_attitudes.find(category.GetId());
  return it != m_attitudes.end() ? it->second.Get() : nullptr;
}

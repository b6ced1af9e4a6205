#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Data/World/CAiAttitudes.h"

#include <cstdint>
#include <map>

class CGlobalData;
class IDBenvironment;

// The behaviours of the computer players ("GAI.dbf"), exactly one per
// category of "LaiAtt.dbf", ordered by the category's identifier.
class CAiAttitudesTable
{
public:
  // Reads the table; throws KyDbException for a bad row, a repeated
  // category ("AiAttitudes: Duplicate category ...") or a category without
  // a row ("AiAttitudes: Missing behaviors").
  CAiAttitudesTable(const char* folder, IDBenvironment* environment, const CGlobalData& registry);
  CAiAttitudesTable(const CAiAttitudesTable&) = delete;
  CAiAttitudesTable& operator=(const CAiAttitudesTable&) = delete;
  virtual ~CAiAttitudesTable();

  // The behaviour of the category, or null.
  CAiAttitudes* Find(const LAttitudesCategory& category) const;
  std::size_t Size() const { return m_attitudes.size(); }

private:
  std::map<int32_t, SmartPtr<CAiAttitudes>> m_attitudes;
};

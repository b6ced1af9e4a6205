#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Data/World/CAiMessageCategory.h"

#include <cstddef>

class CGlobalData;
class IDBenvironment;

// The chat lines of the computer players ("TAiMsg.dbf") in the registry's
// language, one category object per race and kind of event, in the order of
// their first rows.
class CAiMessagesTable
{
public:
  // Reads the table; throws KyDbException for a bad row or a line that is
  // empty or longer than 64 characters.
  CAiMessagesTable(const char* folder, IDBenvironment* environment, const CGlobalData& registry);
  CAiMessagesTable(const CAiMessagesTable&) = delete;
  CAiMessagesTable& operator=(const CAiMessagesTable&) = delete;
  virtual ~CAiMessagesTable();

  // Checks that every race of the registry has a line of every category;
  // throws "Missing Ai Message category <TEXT> for Race <name>" otherwise.
  void Validate(const CGlobalData& registry) const;

  // The lines of the race for the category, or null.
  CAiMessageCategory* Find(const CKelmoraID& race, const LAiMsgCategory& category) const;
  std::size_t Size() const { return m_categories.size(); }

private:
  ky_vector<OwnerPtr<CAiMessageCategory>> m_categories;
};

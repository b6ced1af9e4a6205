#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Enums/Enumerations.h"

#include <cstdint>

// The chat lines of one race for one kind of diplomatic event, in the order
// of their rows; each line holds 1..64 characters.
class CAiMessageCategory
{
public:
  static constexpr int kLongestLine = 64;

  CAiMessageCategory(const CKelmoraID& race, const LAiMsgCategory& category);
  CAiMessageCategory(const CAiMessageCategory&) = delete;
  CAiMessageCategory& operator=(const CAiMessageCategory&) = delete;
  virtual ~CAiMessageCategory();

  const CKelmoraID& GetRaceId() const;
  const LAiMsgCategory& GetCategory() const;
  int32_t GetCount() const;
  // The line at index 0..count-1; the empty text for any other index.
  const char* GetLine(int32_t index) const;

  // Appends a line; false (nothing added) for an empty line or one longer
  // than 64 characters.
  bool AddLine(const char* line);

private:
  struct Record;
  OwnerPtr<Record> m_record;
};

/*
 * Keeps a growing list of short texts for one pair of race and category. AddLine checks the length
 * and copies the text into a fixed-size slot, so the caller's buffer may be reused; GetLine
 * returns a pointer into that slot.
 */
#include "Data/World/CAiMessageCategory.h"

#include "Base/Containers/ky_vector.h"

#include <array>
#include <cstring>

struct CAiMessageCategory::Record
{
  CKelmoraID race;
  LAiMsgCategory category;
  // One byte more than the longest line, for the terminator.
  ky_vector<std::array<char, kLongestLine + 1>> lines;
};

CAiMessageCategory::CAiMessageCategory(const CKelmoraID& race, const LAiMsgCategory& category)
    : m_record(new Record)
{
  m_record->race = race;
  m_record->category = category;
}

CAiMessageCategory::~CAiMessageCategory() = default;

const CKelmoraID& CAiMessageCategory::GetRaceId() const
{
  return m_record->race;
}

const LAiMsgCategory& CAiMessageCategory::GetCategory() const
{
  return m_record->category;
}

int32_t CAiMessageCategory::GetCount() const
{
  return static_cast<int32_t>(m_record->lines.size());
}

const char* CAiMessageCategory::GetLine(int32_t index) const
{
  if (index < 0 || index >= GetCount())
  {
    return "";
  }
  return m_record->lines[static_cast<std::size_t>(index)].data();
}

bool CAiMessageCategory::AddLine(const char* line)
{
  const std::size_t length = line != nullptr ? std::strlen(line) : 0;
  if (length == 0 || length > static_cast<std::size_t>(kLongestLine))
  {
    return false;
  }
  // The zero fill supplies the terminator, as the copy leaves it out: a line of 64 characters
  // fills 0..63 and byte 64 stays zero.
  std::array<char, kLongestLine + 1> stored{};
  std::memcpy(stored.data(), line, length);
  m_record->lines.push_back(stored);
  return true;
}

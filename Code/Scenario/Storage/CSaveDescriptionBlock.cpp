/*
 * Keeps a save's descriptive data in one fixed byte array, where each value has its own offset.
 * Setters and getters reach the array through a few helpers for zero-padded text and little-endian
 * integers, so the bytes do not depend on the machine's byte order. SetScenarioInfo fills the
 * scenario part in one call; the player name and random state are set separately.
 * RestoreRandomState goes the other way and hands the stored state to the global random generator.
 */
#include "Scenario/Storage/CSaveDescriptionBlock.h"

#include "Base/Random.h"
#include "Base/Streams/LittleEndian.h"
#include "Scenario/CScenarioInfo.h"

#include <algorithm>
#include <cstring>

CSaveDescriptionBlock::CSaveDescriptionBlock() noexcept
{
  Clear();
}

void CSaveDescriptionBlock::Clear() noexcept
{
  std::memset(m_bytes, 0, sizeof(m_bytes));
}

// Clearing the whole field first removes the tail of a longer earlier text. At most size - 1 bytes
// are copied, so a terminator remains: a field of 8 bytes keeps 7 characters. A null text leaves
// the field empty.
void CSaveDescriptionBlock::PutText(std::size_t offset, std::size_t size, const char* text) noexcept
{
  unsigned char* field = m_bytes + offset;
  std::memset(field, 0, size);
  if (text != nullptr)
  {
    std::memcpy(field, text, strnlen(text, size - 1));
  }
}

// The search for the terminator stops at the field's end, so a field filled to its last byte does
// not run into the next one.
ky_string CSaveDescriptionBlock::GetText(std::size_t offset, std::size_t size) const
{
  const char* field = reinterpret_cast<const char*>(m_bytes + offset);
  return ky_string(field, static_cast<uint32_t>(strnlen(field, size)));
}

void CSaveDescriptionBlock::PutInt(std::size_t offset, int32_t value) noexcept
{
  PutInt32LE(m_bytes + offset, value);
}

int32_t CSaveDescriptionBlock::GetInt(std::size_t offset) const noexcept
{
  return GetInt32LE(m_bytes + offset);
}

void CSaveDescriptionBlock::SetDescription(const char* text) noexcept
{
  PutText(kDescriptionOffset, kDescriptionSize, text);
}

void CSaveDescriptionBlock::SetCreator(const char* text) noexcept
{
  PutText(kCreatorOffset, kCreatorSize, text);
}

void CSaveDescriptionBlock::SetName(const char* text) noexcept
{
  PutText(kNameOffset, kNameSize, text);
}

void CSaveDescriptionBlock::SetPlayerName(const char* text) noexcept
{
  PutText(kPlayerNameOffset, kPlayerNameSize, text);
}

ky_string CSaveDescriptionBlock::GetDescription() const
{
  return GetText(kDescriptionOffset, kDescriptionSize);
}

ky_string CSaveDescriptionBlock::GetCreator() const
{
  return GetText(kCreatorOffset, kCreatorSize);
}

ky_string CSaveDescriptionBlock::GetName() const
{
  return GetText(kNameOffset, kNameSize);
}

ky_string CSaveDescriptionBlock::GetPlayerName() const
{
  return GetText(kPlayerNameOffset, kPlayerNameSize);
}

void CSaveDescriptionBlock::SetSourceFlag(bool value) noexcept
{
  m_bytes[kSourceFlagOffset] = value ? 1 : 0;
}

bool CSaveDescriptionBlock::GetSourceFlag() const noexcept
{
  return m_bytes[kSourceFlagOffset] != 0;
}

void CSaveDescriptionBlock::SetCampaign(const CKelmoraID& id) noexcept
{
  char text[kIdTextSize] = {};
  id.ToString(text);
  PutText(kCampaignOffset, kIdTextSize, text);
}

CKelmoraID CSaveDescriptionBlock::GetCampaign() const noexcept
{
  char text[kIdTextSize] = {};
  // Copying one byte less than the buffer keeps its last zero, so the text is terminated whatever
  // the block holds.
  std::memcpy(text, m_bytes + kCampaignOffset, kIdTextSize - 1);
  return CKelmoraID(text);
}

// Bad arguments are refused before anything is written, so the old list survives a failure.
bool CSaveDescriptionBlock::SetRaces(const int32_t* ids, int count) noexcept
{
  if (count < 0 || count > kMaxRaces || (ids == nullptr && count > 0))
  {
    return false;
  }
  PutInt(kRaceCountOffset, count);
  for (int i = 0; i < kMaxRaces; ++i)
  {
    // Every slot is written, with zero past the count, so a shorter list leaves no old ids behind.
    // Slots are four bytes apart: index 2 lies 8 bytes after the first.
    PutInt(kRacesOffset + 4 * static_cast<std::size_t>(i), i < count ? ids[i] : 0);
  }
  return true;
}

int32_t CSaveDescriptionBlock::GetRace(int index) const noexcept
{
  if (index < 0 || index >= kMaxRaces)
  {
    // An index out of range gives 0, the same value as an unused slot.
    return 0;
  }
  return GetInt(kRacesOffset + 4 * static_cast<std::size_t>(index));
}

// Null words store zeros, which RestoreRandomState takes to mean that there is no state.
void CSaveDescriptionBlock::SetRandomState(int32_t index, const int32_t* words) noexcept
{
  PutInt(kRandomIndexOffset, index);
  for (int i = 0; i < kRandomWords; ++i)
  {
    PutInt(kRandomStateOffset + 4 * static_cast<std::size_t>(i), words != nullptr ? words[i] : 0);
  }
}

// The caller's array must have room for kRandomWords values.
void CSaveDescriptionBlock::GetRandomWords(int32_t* words) const noexcept
{
  for (int i = 0; i < kRandomWords; ++i)
  {
    words[i] = GetInt(kRandomStateOffset + 4 * static_cast<std::size_t>(i));
  }
}

bool CSaveDescriptionBlock::RestoreRandomState() const
{
  static_assert(kRandomWords == kRandomTableSize);
  int32_t words[kRandomWords];
  GetRandomWords(words);
  // An all-zero table counts as no saved state: the generator is left alone and the caller gets
  // false.
  if (std::all_of(std::begin(words), std::end(words), [](int32_t word) { return word == 0; }))
  {
    return false;
  }
  uint32_t table[kRandomTableSize];
  std::copy(std::begin(words), std::end(words), table);
  ::SetRandomState(GetRandomIndex(), table);
  return true;
}

void CSaveDescriptionBlock::SetScenarioInfo(const CScenarioInfo& info) noexcept
{
  SetDescription(info.GetDescription());
  SetCreator(info.GetCreator());
  SetSourceFlag(info.GetSourceM());
  SetName(info.GetName());
  SetMapSize(info.GetMapSize());
  SetGameDifficulty(info.GetGameDifficulty().GetId());
  SetCurrentTurn(info.GetCurrentTurn().Get());
  SetCampaign(info.GetCampaignId());
  const CScenarioInfo::RaceOrder& races = info.GetRaceOrder();
  int32_t ids[kMaxRaces] = {};
  // Clamping the count keeps ids within its array and means SetRaces cannot refuse the call; races
  // past kMaxRaces are dropped.
  const int count = races.size() < kMaxRaces ? static_cast<int>(races.size()) : kMaxRaces;
  for (int i = 0; i < count; ++i)
  {
    ids[i] = races[static_cast<std::size_t>(i)].GetId();
  }
  SetRaces(ids, count);
}

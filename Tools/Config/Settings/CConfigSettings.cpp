#include "Config/Settings/CConfigSettings.h"

#include "Config/Settings/ConfigTables.h"

#include <algorithm>
#include <cctype>
#include <climits>

using namespace ConfigTables;

namespace
{
// Values are read as at most 511 characters, the window's buffer.
constexpr std::size_t kValueLength = 511;

// The value of a speed list's choice; -1 for none.
int ChoiceValue(const std::array<SSpeedEntry, 3>& entries, int choice)
{
  return choice >= 0 && choice < static_cast<int>(entries.size())
             ? entries[static_cast<std::size_t>(choice)].value
             : -1;
}
}

CConfigSettings::CConfigSettings(const CProfileFile& file) : m_file(file) {}

bool CConfigSettings::FlagOf(const std::string& text)
{
  return text.empty() || text.front() != '0';
}

int CConfigSettings::NumberOf(const std::string& text)
{
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
    ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+'))
    negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
    value = std::min<long long>(value * 10 + (text[at] - '0'), 1LL + INT_MAX);
  value = negative ? -value : value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int CConfigSettings::ScrollChoiceOf(int value)
{
  if (value <= kFastBandTop)
    return 0;
  return value <= kNormalBandTop ? 1 : 2;
}

int CConfigSettings::MoveChoiceOf(int value)
{
  return value >= 1 && value <= static_cast<int>(kMoveSpeeds.size()) ? value - 1 : SConfigState::kNoChoice;
}

std::string CConfigSettings::CutName(const std::string& name)
{
  return name.substr(0, kNameLength);
}

int CConfigSettings::ReadNumber(const char* key, int byDefault) const
{
  std::string text;
  if (!m_file.Read(kSection, key, text) || text.empty())
    return byDefault;
  return NumberOf(text.substr(0, kValueLength));
}

bool CConfigSettings::WriteNumber(const char* key, int value) const
{
  return m_file.Write(kSection, key, std::to_string(value));
}

SConfigState CConfigSettings::Load() const
{
  SConfigState state;
  std::string text;
  for (const SFlagKey& flag : kFlags)
    state.*flag.flag = !m_file.Read(kSection, flag.key, text) || FlagOf(text);
  if (!m_file.Read(kSection, kDefPlayer, state.defPlayer))
    state.defPlayer.clear();
  state.defPlayer.resize(std::min(state.defPlayer.size(), kValueLength));
  state.musicVolume = std::clamp(ReadNumber(kMusicVolume, kDefaultVolume), 0, kVolumeMax);
  state.fxVolume = std::clamp(ReadNumber(kFxVolume, kDefaultVolume), 0, kVolumeMax);
  state.scrollChoice = ScrollChoiceOf(ReadNumber(kScrollSpeed, kDefaultScrollSpeed));
  state.playerChoice = MoveChoiceOf(ReadNumber(kPlayerSpeed, kDefaultMoveSpeed));
  state.opponentChoice = MoveChoiceOf(ReadNumber(kOpponentSpeed, kDefaultMoveSpeed));
  return state;
}

bool CConfigSettings::Save(const SConfigState& state) const
{
  // Every key is tried, whatever became of the one before: a key that could
  // not be written makes the whole save fail, never pass for saved.
  bool written = true;
  for (const SFlagKey& flag : kFlags)
    written &= m_file.Write(kSection, flag.key, state.*flag.flag ? "1" : "0");
  written &= m_file.Write(kSection, kDefPlayer, CutName(state.defPlayer));
  written &= WriteNumber(kMusicVolume, std::clamp(state.musicVolume, 0, kVolumeMax));
  written &= WriteNumber(kFxVolume, std::clamp(state.fxVolume, 0, kVolumeMax));
  if (state.scrollChoice == SConfigState::kNoChoice)
    return false;
  written &= WriteNumber(kScrollSpeed, ChoiceValue(kScrollSpeeds, state.scrollChoice));
  written &= WriteNumber(kPlayerSpeed, ChoiceValue(kMoveSpeeds, state.playerChoice));
  if (state.opponentChoice == SConfigState::kNoChoice)
    return false;
  written &= WriteNumber(kOpponentSpeed, ChoiceValue(kMoveSpeeds, state.opponentChoice));
  return written;
}

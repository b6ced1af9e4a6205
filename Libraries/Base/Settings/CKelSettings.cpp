#include "Base/Settings/CKelSettings.h"

#include "Platform/Os/CProfileSnapshot.h"
#include "Platform/Os/PrivateProfile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace
{
constexpr const char* kOptions = "Zorvath";
constexpr const char* kFolders = "Installation";
constexpr std::uint32_t kTextSize = 260;
constexpr std::uint32_t kNameSize = 256;
constexpr std::uint32_t kAddressSize = 64;

// A relative folder is taken from the program's folder, the settings file's
// own, so that a copied installation keeps to its own folders whatever the
// current folder.
std::string FolderFromProgram(const std::string& settingsFile, std::string folder)
{
  const bool absolute =
      folder.empty() || folder[0] == '/' || folder[0] == '\\' || (folder.size() > 1 && folder[1] == ':');
  if (absolute)
    return folder;
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return (std::filesystem::path(settingsFile).parent_path() / folder).lexically_normal().string();
}

struct SFlagKey
{
  const char* key;
  bool byDefault;
};

const SFlagKey kFlagKeys[CKelSettings::FlagCount] = {{"Music", true},
                                                     {"DDraw", true},
                                                     {"DSound", true},
                                                     {"InWindow", false},
                                                     {"Intro", true},
                                                     {"SoundFx", true},
                                                     {"DisplayErrors", false},
                                                     {"Shadow", false},
                                                     {"Random", true},
                                                     {"PaletteAnim", true},
                                                     {"ConfirmEOT", true},
                                                     {"AutoSave", true},
                                                     {"IncludeCampaign", false},
                                                     {"TerramakerDatabase", false}};

struct SNumberKey
{
  const char* key;
  std::int32_t byDefault;
  std::int32_t bound1;
  std::int32_t bound2;
};

const SNumberKey kNumberKeys[CKelSettings::NumberCount] = {{"FxVolume", 127, 0, 127},
                                                           {"MusicVolume", 127, 0, 127},
                                                           {"PlayerSpeed", 1, 1, 3},
                                                           {"OpponentSpeed", 1, 1, 3},
                                                           {"ScrollSpeed", 0, 100, 0}};

const char* const kFolderKeys[CKelSettings::FolderCount] = {
    "interf", "imgs1",    "imgs2",   "scenarios", "globals",  "video",    "sounds1", "sounds2",
    "music",  "campaign", "imgdata", "exports",   "savegame", "briefing", "ScenData"};

// The decimal number at the start of the text (sign, then digits; 0 when
// none), saturated to 32 bits.
std::int64_t LeadingNumber(const std::string& text)
{
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
    ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+'))
    negative = text[at++] == '-';
  std::int64_t value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
    value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), std::int64_t{1} << 32);
  return negative ? -value : value;
}

// The key's value, cut to size - 1 characters; empty when missing.
std::string ReadText(const CProfileSnapshot& file, const char* section, const char* key, std::uint32_t size)
{
  std::vector<char> value(size, 0);
  file.GetString(section, key, "", value.data(), size);
  return std::string(value.data());
}
}

bool CKelSettings::Read(const std::string& installFolder, const std::string& file)
{
  m_installFolder = installFolder;
  m_file = file;
  m_ok = true;
  const CProfileSnapshot settings(m_file.c_str());
  static const EFlag firstFlags[] = {FlagMusic,  FlagDDraw,       FlagDSound,        FlagInWindow,
                                     FlagIntro,  FlagSoundFx,     FlagDisplayErrors, FlagShadow,
                                     FlagRandom, FlagPaletteAnim, FlagConfirmEOT,    FlagAutoSave};
  for (EFlag flag : firstFlags)
    ReadFlag(settings, flag);
  for (int number = 0; number < NumberCount; ++number)
    ReadNumber(settings, static_cast<ENumber>(number));
  ReadDefPlayer(settings);
  ReadFlag(settings, FlagIncludeCampaign);
  ReadFlag(settings, FlagTerramakerDatabase);
  ReadLanguage(settings);
  for (int folder = 0; folder < FolderCount; ++folder)
    ReadFolder(settings, static_cast<EFolder>(folder));
  // Optional: a missing address fails nothing.
  m_address = ReadText(settings, kOptions, "Address", kAddressSize);
  return m_ok;
}

void CKelSettings::ReadFlag(const CProfileSnapshot& file, EFlag flag)
{
  if (!m_ok)
    return;
  const std::string value = ReadText(file, kOptions, kFlagKeys[flag].key, kTextSize);
  if (value.size() == 1 && (value[0] == '0' || value[0] == '1'))
    m_flags[flag] = value[0] == '1';
  else
    m_flags[flag] = kFlagKeys[flag].byDefault;
}

void CKelSettings::ReadNumber(const CProfileSnapshot& file, ENumber number)
{
  if (!m_ok)
    return;
  const SNumberKey& key = kNumberKeys[number];
  const std::string value = ReadText(file, kOptions, key.key, kTextSize);
  if (value.empty())
  {
    m_numbers[number] = key.byDefault;
    return;
  }
  const std::int64_t low = std::min(key.bound1, key.bound2);
  const std::int64_t high = std::max(key.bound1, key.bound2);
  m_numbers[number] = static_cast<std::int32_t>(std::clamp(LeadingNumber(value), low, high));
}

void CKelSettings::ReadDefPlayer(const CProfileSnapshot& file)
{
  if (!m_ok)
    return;
  m_defPlayer = ReadText(file, kOptions, "DefPlayer", kNameSize);
  m_ok = !m_defPlayer.empty();
}

void CKelSettings::ReadLanguage(const CProfileSnapshot& file)
{
  if (!m_ok)
    return;
  const std::string value = ReadText(file, kOptions, "Language", kTextSize);
  const std::int64_t language = value.empty() ? -1 : LeadingNumber(value);
  m_ok = language >= ENGLISH && language <= GERMAN;
  if (m_ok)
    m_language = static_cast<ELanguage>(language);
}

void CKelSettings::ReadFolder(const CProfileSnapshot& file, EFolder folder)
{
  if (!m_ok)
    return;
  m_folders[folder] = FolderFromProgram(m_file, ReadText(file, kFolders, kFolderKeys[folder], kTextSize));
  m_ok = !m_folders[folder].empty();
}

bool CKelSettings::WriteInt(const char* key, std::int32_t value) const
{
  return WritePrivateProfileString(kOptions, key, std::to_string(value).c_str(), m_file.c_str());
}

bool CKelSettings::WriteString(const char* key, const char* text) const
{
  const std::string value = std::string(text).substr(0, 255);
  return WritePrivateProfileString(kOptions, key, value.c_str(), m_file.c_str());
}

void CKelSettings::SetScrollSpeed(std::uint32_t value)
{
  if (value > 100 || static_cast<std::int32_t>(value) == m_numbers[NumberScrollSpeed])
    return;
  m_numbers[NumberScrollSpeed] = static_cast<std::int32_t>(value);
  WriteInt("ScrollSpeed", m_numbers[NumberScrollSpeed]);
}

void CKelSettings::SaveFxVolume(std::int32_t value)
{
  m_numbers[NumberFxVolume] = value;
  WriteInt("FxVolume", value);
  WriteInt("SoundFx", 1);
}

void CKelSettings::SaveMusicVolume(std::int32_t value)
{
  m_numbers[NumberMusicVolume] = value;
  WriteInt("MusicVolume", value);
  WriteInt("Music", 1);
}

void CKelSettings::SavePlayerSpeed(std::int32_t value)
{
  m_numbers[NumberPlayerSpeed] = value;
  WriteInt("PlayerSpeed", value);
}

void CKelSettings::SaveOpponentSpeed(std::int32_t value)
{
  m_numbers[NumberOpponentSpeed] = value;
  WriteInt("OpponentSpeed", value);
}

void CKelSettings::SaveConfirmEOT(bool value)
{
  m_flags[FlagConfirmEOT] = value;
  WriteInt("ConfirmEOT", value ? 1 : 0);
}

void CKelSettings::SetAutoSave(bool value)
{
  if (value == m_flags[FlagAutoSave])
    return;
  m_flags[FlagAutoSave] = value;
  WriteInt("AutoSave", value ? 1 : 0);
}

void CKelSettings::SetDefPlayer(const char* name)
{
  if (!name || !*name || std::string(name).size() >= 16 || m_defPlayer == name)
    return;
  m_defPlayer = name;
  WriteString("DefPlayer", name);
}

void CKelSettings::SetAddress(const char* address)
{
  if (!address || !*address || std::string(address).size() >= kAddressSize || m_address == address)
    return;
  m_address = address;
  WriteString("Address", address);
}

const char* CKelSettings::FlagKey(EFlag flag)
{
  return kFlagKeys[flag].key;
}

const char* CKelSettings::NumberKey(ENumber number)
{
  return kNumberKeys[number].key;
}

const char* CKelSettings::FolderKey(EFolder folder)
{
  return kFolderKeys[folder];
}

#pragma once

#include <cstdint>
#include <string>

class CProfileSnapshot;

// The options and data folders of the settings file shared by the game, the
// editor and the settings program: section "Zorvath" (options) and section
// "Installation" (folders). Read once at start-up; the setters write their
// key back at once. A missing "DefPlayer" or "Language", a language other
// than the three, or an empty folder fails the read; flags and numbers never
// fail (a malformed one takes its default or is clamped).
class CKelSettings
{
public:
  enum ELanguage : std::int32_t
  {
    ENGLISH = 0,
    FRENCH = 1,
    GERMAN = 2
  };

  enum EFolder
  {
    Interf,
    Imgs1,
    Imgs2,
    Scenarios,
    Globals,
    Video,
    Sounds1,
    Sounds2,
    Music,
    Campaign,
    ImgData,
    Exports,
    SaveGame,
    Briefing,
    ScenData,
    FolderCount
  };

  enum EFlag
  {
    FlagMusic,
    FlagDDraw,
    FlagDSound,
    FlagInWindow,
    FlagIntro,
    FlagSoundFx,
    FlagDisplayErrors,
    FlagShadow,
    FlagRandom,
    FlagPaletteAnim,
    FlagConfirmEOT,
    FlagAutoSave,
    FlagIncludeCampaign,
    FlagTerramakerDatabase,
    FlagCount
  };

  enum ENumber
  {
    NumberFxVolume,
    NumberMusicVolume,
    NumberPlayerSpeed,
    NumberOpponentSpeed,
    NumberScrollSpeed,
    NumberCount
  };

  // Reads every key of the file, read once; false at the first failing key,
  // whose followers keep their initial values (empty texts, zero).
  bool Read(const std::string& installFolder, const std::string& file);
  bool IsOk() const { return m_ok; }
  const std::string& GetFile() const { return m_file; }
  const std::string& GetInstallFolder() const { return m_installFolder; }

  const std::string& GetFolder(EFolder folder) const { return m_folders[folder]; }
  const std::string& GetInterfFolder() const { return m_folders[Interf]; }
  const std::string& GetImgs1Folder() const { return m_folders[Imgs1]; }
  const std::string& GetImgs2Folder() const { return m_folders[Imgs2]; }
  const std::string& GetImgDataFolder() const { return m_folders[ImgData]; }
  const std::string& GetScenariosFolder() const { return m_folders[Scenarios]; }
  const std::string& GetGlobalsFolder() const { return m_folders[Globals]; }
  const std::string& GetVideoFolder() const { return m_folders[Video]; }
  const std::string& GetSounds1Folder() const { return m_folders[Sounds1]; }
  const std::string& GetSounds2Folder() const { return m_folders[Sounds2]; }
  const std::string& GetMusicFolder() const { return m_folders[Music]; }
  const std::string& GetCampaignFolder() const { return m_folders[Campaign]; }
  const std::string& GetExportsFolder() const { return m_folders[Exports]; }
  const std::string& GetSaveGameFolder() const { return m_folders[SaveGame]; }
  const std::string& GetBriefingFolder() const { return m_folders[Briefing]; }
  const std::string& GetScenDataFolder() const { return m_folders[ScenData]; }

  bool GetFlag(EFlag flag) const { return m_flags[flag]; }
  // Changes a flag for this run only; the file keeps its value.
  void SetFlag(EFlag flag, bool value) { m_flags[flag] = value; }
  bool GetDDraw() const { return m_flags[FlagDDraw]; }
  bool GetInWindow() const { return m_flags[FlagInWindow]; }
  bool GetShadow() const { return m_flags[FlagShadow]; }
  bool GetRandom() const { return m_flags[FlagRandom]; }
  bool GetDisplayErrors() const { return m_flags[FlagDisplayErrors]; }
  bool GetIntro() const { return m_flags[FlagIntro]; }
  bool GetSoundFx() const { return m_flags[FlagSoundFx]; }
  bool GetMusic() const { return m_flags[FlagMusic]; }
  bool GetPaletteAnim() const { return m_flags[FlagPaletteAnim]; }
  bool GetConfirmEOT() const { return m_flags[FlagConfirmEOT]; }
  bool GetAutoSave() const { return m_flags[FlagAutoSave]; }
  bool GetIncludeCampaign() const { return m_flags[FlagIncludeCampaign]; }
  bool GetTerramakerDatabase() const { return m_flags[FlagTerramakerDatabase]; }

  std::int32_t GetNumber(ENumber number) const { return m_numbers[number]; }
  std::int32_t GetFxVolume() const { return m_numbers[NumberFxVolume]; }
  std::int32_t GetMusicVolume() const { return m_numbers[NumberMusicVolume]; }
  std::int32_t GetPlayerSpeed() const { return m_numbers[NumberPlayerSpeed]; }
  std::int32_t GetOpponentSpeed() const { return m_numbers[NumberOpponentSpeed]; }
  std::int32_t GetScrollSpeed() const { return m_numbers[NumberScrollSpeed]; }

  const std::string& GetDefPlayer() const { return m_defPlayer; }
  // The host address typed last in the network menus; empty when none.
  const std::string& GetAddress() const { return m_address; }
  ELanguage GetLanguage() const { return m_language; }

  // Write-back: each stores its value and writes its key into "Zorvath".
  void SetScrollSpeed(std::uint32_t value);
  void SaveFxVolume(std::int32_t value);
  void SaveMusicVolume(std::int32_t value);
  void SavePlayerSpeed(std::int32_t value);
  void SaveOpponentSpeed(std::int32_t value);
  void SaveConfirmEOT(bool value);
  void SetAutoSave(bool value);
  void SetDefPlayer(const char* name);
  // Refused when empty or of 64 characters or more.
  void SetAddress(const char* address);

  // The key names, in the order of their enumerations.
  static const char* FlagKey(EFlag flag);
  static const char* NumberKey(ENumber number);
  static const char* FolderKey(EFolder folder);

private:
  void ReadFlag(const CProfileSnapshot& file, EFlag flag);
  void ReadNumber(const CProfileSnapshot& file, ENumber number);
  void ReadDefPlayer(const CProfileSnapshot& file);
  void ReadLanguage(const CProfileSnapshot& file);
  void ReadFolder(const CProfileSnapshot& file, EFolder folder);
  bool WriteInt(const char* key, std::int32_t value) const;
  bool WriteString(const char* key, const char* text) const;

  bool m_ok = true;
  std::string m_file;
  std::string m_installFolder;
  std::string m_folders[FolderCount];
  bool m_flags[FlagCount] = {};
  std::int32_t m_numbers[NumberCount] = {};
  std::string m_defPlayer;
  std::string m_address;
  ELanguage m_language = ENGLISH;
};

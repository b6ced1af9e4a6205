#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"

#include <memory>
#include <string>

// A saved game as the load menus start it: the header of the file, read
// bounded, and the saving player's race, lord, portrait and name checked
// against the game data before any of them goes to the server. A file that
// is short, damaged or names what the game does not know is refused with a
// reason.
class CSavedGame
{
public:
  enum class Fault
  {
    None,
    Unreadable,      // no file, a short file or a bad header
    UnknownCampaign, // the campaign text does not parse
    BadRaceCount,    // not 1 to 4 races
    UnknownRace,     // the saving player's race
    UnknownLord,     // the saving player's lord
    BadPortrait,     // not 0 to 3
  };

  CSavedGame();
  ~CSavedGame();
  CSavedGame(const CSavedGame&) = delete;
  CSavedGame& operator=(const CSavedGame&) = delete;

  // Reads and checks the file; false (with the fault) when it cannot be
  // started.
  bool Read(const char* path);
  // Checks a block already read.
  bool Check();
  Fault GetFault() const { return m_fault; }
  static const char* FaultText(Fault fault);

  const std::string& GetPath() const { return m_path; }
  const CSaveDescriptionBlock& GetBlock() const { return *m_block; }
  CSaveDescriptionBlock& GetBlock() { return *m_block; }
  // Valid only once Read or Check succeeded.
  const LRaceCategory& GetRace() const { return m_race; }
  // 0 warrior, 1 mage, 2 diplomat.
  int GetLordIndex() const { return m_lord; }
  int GetPortrait() const { return m_portrait; }
  int GetRaceCount() const { return m_raceCount; }
  const CKelmoraID& GetCampaign() const { return m_campaign; }
  std::string GetPlayerName() const;
  std::string GetScenarioName() const;

private:
  Fault Checked();

  std::unique_ptr<CSaveDescriptionBlock> m_block;
  std::string m_path;
  Fault m_fault = Fault::Unreadable;
  LRaceCategory m_race;
  int m_lord = 0;
  int m_portrait = 0;
  int m_raceCount = 0;
  CKelmoraID m_campaign;
};

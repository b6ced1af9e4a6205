#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/ky_string.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/CTurnNumber.h"

#include <vector>

// One scenario or saved game of the catalogue, from the scenario database
// (no path) or from the header of a ".sg" file.
struct CScenarioCatalogEntry
{
  ky_string path;
  ky_string creator;
  bool sourceM = false;
  CKelmoraID scenarioId;
  ky_string description;
  ky_string name;
  int mapSize = 0;
  // The scenario's difficulty from the database, the game's from a file;
  // empty when a file names an unknown one.
  LDifficultyLevel difficulty;
  CTurnNumber currentTurn;
  CKelmoraID campaign;
  std::vector<LRaceCategory> races;
  // A saved network game (the file's header says so); false for a
  // scenario of the database and for every save of single play.
  bool networkGame = false;
};

// The filter of a catalogue, supplied by the menu that lists it.
class ICatalogValidate
{
public:
  virtual ~ICatalogValidate() = default;
  virtual bool IsValid(const CScenarioCatalogEntry* entry) = 0;
};

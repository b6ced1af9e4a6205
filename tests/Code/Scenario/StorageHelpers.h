#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <memory>
#include <string>
#include <vector>

class IKelScenarioObject;

namespace zvtest
{
class TempDir;

// The network form of one object, or of a whole map; empty when streaming fails.
std::string ObjectBytes(const CKelmoraScenarioMap& map, IKelScenarioObject* object);
std::string MapBytes(CKelmoraScenarioMap& map);
// Every object of each map is in the other, of the same class, and streams
// to the same bytes; with allLanguages, entry objects also hold the same
// texts in all three languages (the network form carries only one).
void ExpectSameObjects(const CKelmoraScenarioMap& expected, const CKelmoraScenarioMap& actual,
                       bool allLanguages = true);
// Saves the map into a save file of the folder and loads it back: every
// object comes back the same.
void ExpectSavesAndReloadsEqual(CKelmoraScenarioMap& map, const TempDir& dir);

// A scenario database in a folder of the temporary folder: the game's
// scenario tables and the tables of the test objects, empty.
std::string MakeScenarioDatabase(const TempDir& dir);

// The saved scenario of MakeSavedScenario with an entry object S<index>TO0001
// holding `entries` entries, and `extra` more test objects.
std::unique_ptr<CKelmoraScenarioMap> MakeStoredScenario(int scenarioIndex, int entries, int extra = 0);

// The live rows of a table whose NO_SCEN is the label, and of every label.
int CountRows(const std::string& table, const std::string& label);
int CountAllRows(const std::string& table);
// The values of one field of the live rows with that label, in table order.
std::vector<std::string> FieldValues(const std::string& table, const std::string& label, const char* field);
// Gives the rows of the table whose NO_SCEN is `from` the label `to`, as a
// save cut off half-way leaves them.
void RelabelRows(const std::string& table, const std::string& from, const std::string& to);
}

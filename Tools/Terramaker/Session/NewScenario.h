#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Terramaker/Session/EditorStorage.h"

#include <string>
#include <vector>

namespace terramaker
{
// What the user asks for a new scenario.
struct NewScenarioRequest
{
  std::string name;
  int mapSize = 0;
  // In the order of the race categories' identifiers.
  std::vector<LRaceCategory> races;
};

// Why a new scenario is refused before it is made.
enum class NewScenarioRefusal
{
  kNone,
  kEmptyName,
  // A scenario of the database, or an export file of the same file name,
  // has the name already (letter case aside).
  kNameTaken,
  kBadMapSize,
  kTooFewRaces,
};

NewScenarioRefusal CheckNewScenario(const NewScenarioRequest& request, const EditorStorage& storage);

// Whether a scenario other than the one of the id (read from selfFile where
// the editor keeps export files) has the name already, by the rule of
// kNameTaken: the lists would show two scenarios of one name.
bool IsNameOfAnotherScenario(const std::string& name, const EditorStorage& storage, const CKelmoraID& self,
                             const std::string& selfFile);

// A free scenario identifier: category S, the index one above every
// scenario of the database (and of the exports where the editor keeps
// export files), type SC. False (the reason logged) when the catalogue
// cannot be read or no index is left.
bool TakeNewScenarioId(const EditorStorage& storage, CKelmoraID* newId);

// Makes the scenario: a free identifier (one above every scenario of the
// database and, when the editor keeps export files, of the exports), the
// empty scenario of the size, its name, one player per race with its
// capital at (1, 1 + 6 i), the campaign, the limits of the size at the
// hardest difficulty and SOURCE_M off; then saves it. Any step that fails
// fails the whole creation and nothing is saved (the reason is logged).
bool CreateNewScenario(const NewScenarioRequest& request, const EditorStorage& storage, CKelmoraID* newId);
}

#pragma once

#include "Base/Strings/ky_string.h"
#include "Data/Texts/TypedText.h"

#include <cstdint>
#include <string>
#include <vector>

class CDialogInterf;
class CEditBoxInterf;
class CScenarioCatalog;
struct CScenarioCatalogEntry;

// The rules of the names games are saved under, shared by the save and load
// popups.

// At most this many characters, each a file-name character: no control
// character and none of / ? * " < > | + ' : and backslash.
constexpr std::int32_t kSaveNameLength = typedtext::kSaveName.length;

// The name box of the dialog, bound with those rules.
CEditBoxInterf* BindSaveNameBox(CDialogInterf* dialog, const char* name, const char* context);

// The saved game's name: its file name without folder and extension.
std::string SaveNameOfPath(const char* path);
// The names of the catalogue's saved games, in its order.
std::vector<std::string> SaveNamesOf(const CScenarioCatalog& catalog);

// What saving under a typed name asks first.
enum class SaveNameCheck
{
  kEmpty,     // nothing typed: the player is told to type a name
  kOverwrite, // a saved game of that name (in any letter case) is replaced
  kNew
};
SaveNameCheck CheckSaveName(const std::string& typed, const std::vector<std::string>& existing);
// The name a game typed so is saved under: an existing saved game's own
// spelling when the name differs from it only in letter case (so that it is
// replaced, not doubled), else the typed name.
std::string SaveNameToWrite(const std::string& typed, const std::vector<std::string>& existing);

// The description of a saved game: its scenario, description, turn, race,
// kind of game and difficulty.
ky_string SavedGameDescription(const CScenarioCatalogEntry& entry);

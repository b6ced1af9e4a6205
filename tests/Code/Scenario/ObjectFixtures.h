#pragma once

#include "TestObjects.h"

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"

#include <memory>
#include <string>
#include <vector>

class CKelPlayer;
class IKelmoraObjectMap;
class IKelScenarioObject;
class TLordType;

namespace zvtest
{
using Fields = std::vector<CMemoryStreamEnv::Field>;

// Writes the object into a memory environment; its fields. The error text,
// empty on success, goes to *error when given (else a failure is reported).
Fields WriteFields(IKelScenarioObject* object, const IKelmoraObjectMap* map = nullptr,
                   std::string* error = nullptr);
// Reads the object from the fields; the error text, empty on success.
std::string ReadFields(IKelScenarioObject* object, const Fields& fields,
                       const IKelmoraObjectMap* map = nullptr);
// The value of the first field of that name (a failure when absent).
std::string FieldValue(const Fields& fields, const std::string& name);
// The fields with the first one of that name given a new value.
Fields WithField(Fields fields, const std::string& name, const std::string& value);
std::string IdText(const CKelmoraID& id);

// The sample lord of that race and category.
const TLordType* SampleLord(const LRaceCategory& race, const LLordCategory& category);

// What a test player is made of; the identifiers of fog, known spells and
// buildings default to the player's number under scenario index 1.
struct PlayerSetup
{
  int number = 1;
  const TLordType* lord = nullptr;
  std::string name = "Oswin";
  int face = 1;
  int breaks = 0;
  std::string bank = "G0100:R0020:Y0000:E0003:W0000";
  int researchTurn = -1;
  int constructionTurn = -1;
  std::vector<int> spies; // numbers of the spied players
  int scenarioIndex = 1;
};

CKelmoraID PlayerId(int scenarioIndex, int number);
// The stored fields of such a player in a memory environment.
Fields PlayerFields(const PlayerSetup& setup);
// A player read from those fields (a failure when it cannot be read).
std::unique_ptr<CKelPlayer> MakePlayer(const PlayerSetup& setup);
}

#pragma once

#include "ObjectFixtures.h"

#include "Base/CKelmoraID.h"

#include <memory>
#include <string>
#include <vector>

class CFortification;

namespace zvtest
{
// What a test city is made of: a village unless `capital`.
struct CitySetup
{
  int scenarioIndex = 1;
  int number = 1;
  bool capital = false;
  std::string name = "Harrowmere";
  std::string owner; // identifier text, empty for none
  int x = 10;
  int y = 10;
  int objectives = 0;
  std::vector<CKelmoraID> garrison; // small units, at positions 0, 1, ...
  std::vector<CKelmoraID> items;
  // The village's own fields.
  int size = 3;
  int regenBonus = 0;
  std::string protectBonus;
  int growthTurn = -1;
  std::string image = "VILLHAR";
  std::vector<std::string> previousOwners = {"0", "0", "0", "0"}; // P_O_UN, _HE, _HU, _DW
};

CKelmoraID CityId(int scenarioIndex, int number);
// The stored fields of such a city in a memory environment.
Fields CityFields(const CitySetup& setup);
// A village or capital read from those fields (a failure when it cannot be).
std::unique_ptr<CFortification> MakeCity(const CitySetup& setup, const IKelmoraObjectMap* map = nullptr);
}

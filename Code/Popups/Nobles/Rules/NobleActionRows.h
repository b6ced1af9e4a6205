#pragma once

#include "Base/Containers/ky_vector.h"
#include "Data/Enums/Enumerations.h"

#include <cstddef>
#include <string>
#include <vector>

class CKelmoraID;
class IKelmoraObjectMap;
class TNobleAction;
class TNobleActionList;

// The rows of the noble's list of missions: first the missions the server
// offers against this target, then the other missions of the target's kind,
// shown but not to be chosen. A category without a record in the mission
// table is neither.
struct NobleActionRows
{
  std::vector<const TNobleAction*> allowed;
  std::vector<const TNobleAction*> shown;

  bool IsAllowed(const TNobleAction* action) const;
  // Only a row of an offered mission can be chosen.
  bool CanSelect(int row) const;
};

NobleActionRows BuildNobleActionRows(const ky_vector<LNobleActionCat>& offered,
                                     const std::vector<LNobleActionCat>& ofTargetKind,
                                     const TNobleActionList* table);
// The same, the target kind's missions asked of the rules for the player.
NobleActionRows BuildNobleActionRows(const ky_vector<LNobleActionCat>& offered, const IKelmoraObjectMap* map,
                                     const CKelmoraID& playerId, const CKelmoraID& targetId);

// A row's text: name, description and, for an offered mission, its chance.
std::string NobleActionRowText(const TNobleAction& action, bool allowed, int chance);

// Why a noble that reached its target has no mission to choose: by the
// target's kind (an incorruptible living leader, a city, a ruin, a site).
const char* NobleNoActionTextId(const IKelmoraObjectMap* map, const CKelmoraID& targetId);

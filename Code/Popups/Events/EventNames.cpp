/*
 * Finds a leader's name in two lookups on the object map, from the stack's id to the stack and
 * from its leader's id to the unit; a gap in either gives an empty name.
 */
#include "Popups/Events/EventNames.h"

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Strategic/Texts/UnitTexts.h"

std::string StackLeaderName(const IKelmoraObjectMap* map, const CKelmoraID& stack)
{
  const CKelStack* found = map != nullptr ? FindObjectAs<CKelStack>(map, &stack) : nullptr;
  const CKelUnit* leader = found != nullptr && found->GetLeaderId() != nullptr
                               ? FindObjectAs<CKelUnit>(map, found->GetLeaderId())
                               : nullptr;
  return leader != nullptr ? UnitShownName(*leader) : "";
}

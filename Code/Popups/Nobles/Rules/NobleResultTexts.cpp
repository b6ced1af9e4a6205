/*
 * Words the result of a noble's action for the player who reads it. MakeNobleResultFacts gathers
 * the facts from the command and the map, and the later steps work from those facts alone.
 * NobleResultDescriptionId picks a text by success, action, target kind and reader, and
 * NobleResultDescription fills in the names and the amount. A null identifier on the way means
 * there is nothing to say and ends as an empty string.
 */
#include "Popups/Nobles/Rules/NobleResultTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Client/Messages/MessageEnums.h"
#include "Data/Enums/Enumerations.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Strategic/Texts/UnitTexts.h"

namespace
{
// One action's two descriptions: the noble's own player's and the victim's.
struct NobleResultRow
{
  // Points at the category constant, so its value is read when a result is described and not when
  // this table is built.
  const LNobleActionCat* action;
  const char* own;
  const char* victim;
};

// The actions whose description does not depend on the target's kind.
const NobleResultRow kNobleResultRows[] = {
    {&LNobleActionCat::L_STEAL_ITEM, "X005TA0549", "X005TA0622"},
    {&LNobleActionCat::L_STEAL_SPELL, "X005TA0555", "X005TA0623"},
    {&LNobleActionCat::L_MISFIT, "X005TA0558", "X005TA0624"},
    {&LNobleActionCat::L_DUEL, "X005TA0552", "X005TA0625"},
    {&LNobleActionCat::L_ASSASSINATE, "X005TA0557", "X005TA0628"},
    {&LNobleActionCat::L_BRIBE, "X005TA0556", "X005TA0556"},
    {&LNobleActionCat::L_STEAL_GOLD, "X005TA0559", "X005TA0629"},
    {&LNobleActionCat::L_STEAL_MERCHANT, "X005TA0564", "X005TA0564"},
    {&LNobleActionCat::L_STEAL_MAGE, "X005TA0561", "X005TA0561"},
};

// Serves the owner of a failed noble, and a success whose action has no text of its own.
constexpr const char* kNobleResultFallback = "X005TA0565";

bool NobleResultIs(const NobleResultFacts& facts, const LNobleActionCat& action)
{
  // An unbound action matches nothing, and the comparison is not even made for it.
  return facts.action.IsBound() && facts.action == action;
}

const char* NobleResultSpyId(const NobleResultFacts& facts)
{
  switch (facts.targetType)
  {
  case CKelStack::kIdType:
    return facts.victimView ? "X005TA0621" : "X005TA0554";
  case CFortification::kIdType:
    return facts.victimView ? "X005TA0620" : "X005TA0548";
  case CKelRuin::kIdType:
    // The other side gets no text about a ruin, so its description comes out empty.
    return facts.victimView ? nullptr : "X005TA0562";
  default:
    return nullptr;
  }
}

// Poisoning has texts for a party and a city only; another target gives null and so an empty
// description.
const char* NobleResultPoisonId(const NobleResultFacts& facts)
{
  switch (facts.targetType)
  {
  case CKelStack::kIdType:
    return facts.victimView ? "X005TA0626" : "X005TA0563";
  case CFortification::kIdType:
    return facts.victimView ? "X005TA0627" : "X005TA0546";
  default:
    return nullptr;
  }
}

// A std::string must not be built from a null pointer, so a missing name becomes an empty one
// here.
std::string NobleResultName(const char* name)
{
  return name != nullptr ? name : "";
}

// The name of the object the result names: the leader of a poisoned
// party, a poisoned city, a killed unit.
std::string NobleResultVictimName(const IKelmoraObjectMap* map, const CKelmoraID& victim)
{
  switch (victim.GetType())
  {
  case CKelStack::kIdType:
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &victim);
    // The leader's id is tested before it is dereferenced; a party without one gets an empty name.
    const CKelUnit* leader = stack != nullptr && stack->GetLeaderId() != nullptr
                                 ? FindCreatedUnit(map, *stack->GetLeaderId())
                                 : nullptr;
    return leader != nullptr ? NobleResultName(UnitShownName(*leader)) : std::string();
  }
  case CFortification::kIdType:
  {
    const CFortification* city = FindObjectAs<CFortification>(map, &victim);
    return city != nullptr ? NobleResultName(city->GetName()) : std::string();
  }
  case CKelUnit::kIdType:
  {
    const CKelUnit* unit = FindCreatedUnit(map, victim);
    return unit != nullptr ? NobleResultName(UnitShownName(*unit)) : std::string();
  }
  default:
    // An object of another kind has no name here, and its placeholders are replaced with nothing.
    return {};
  }
}
}

NobleResultFacts MakeNobleResultFacts(const CCmdNobleResultMsg& command, const IKelmoraObjectMap* map,
                                      const CKelmoraID* localPlayerId)
{
  NobleResultFacts facts;
  facts.action = FindNobleActionCat(command.GetActionId());
  facts.success = command.IsSuccess();
  facts.targetType = command.GetTarget().GetType();
  const CKelmoraID owner = command.GetPlayer();
  // True when the command's player is not the local one. The wording is then the victim's, and the
  // name of the noble's owner is looked up for it; otherwise otherPlayer stays empty.
  facts.victimView = !CKelmoraID::Equal(&owner, localPlayerId);
  if (facts.victimView)
  {
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &owner);
    facts.otherPlayer = player != nullptr ? NobleResultName(player->GetName()) : std::string();
  }
  // Named after the result target, while targetType above comes from the command's target. The two
  // may differ in kind, such as a party as the target and one of its units as the result.
  facts.victimName = NobleResultVictimName(map, command.GetResultTarget());
  facts.amount = command.GetValue();
  return facts;
}

const char* NobleResultTitleId(bool success)
{
  return success ? "X005TA0032" : "X005TA0031";
}

const char* NobleResultDescriptionId(const NobleResultFacts& facts)
{
  // Failure is settled first, so the action and the target make no difference to its text.
  if (!facts.success)
    return facts.victimView ? "X005TA0630" : kNobleResultFallback;
  // Spying and poisoning are handled ahead of the table because their texts depend on the target's
  // kind; they have no rows there and would otherwise end in the fallback.
  if (NobleResultIs(facts, LNobleActionCat::L_SPY) || NobleResultIs(facts, LNobleActionCat::L_SPY_RUIN))
    return NobleResultSpyId(facts);
  if (NobleResultIs(facts, LNobleActionCat::L_POISON_STACK) ||
      NobleResultIs(facts, LNobleActionCat::L_POISON_CITY))
    return NobleResultPoisonId(facts);
  for (const NobleResultRow& row : kNobleResultRows)
  {
    // A duel won reads "X005TA0552" for the noble's own player and "X005TA0625" for the other
    // side.
    if (NobleResultIs(facts, *row.action))
      return facts.victimView ? row.victim : row.own;
  }
  return kNobleResultFallback;
}

std::string NobleResultDescription(const NobleResultFacts& facts)
{
  const char* id = NobleResultDescriptionId(facts);
  // Has to come before the identifier is built from the pointer.
  if (id == nullptr)
    return {};
  ky_string text(InterfText(CKelmoraID(id)));
  // Only the victim's wording names the other player; for the noble's owner that name was not
  // filled.
  if (facts.victimView)
    ReplacePlaceholder(text, "%PLAYER%", facts.otherPlayer.c_str());
  // victimName was already chosen by the object's kind, so the same name serves whichever of the
  // three placeholders the text holds.
  ReplacePlaceholder(text, "%PARTYNAME%", facts.victimName.c_str());
  ReplacePlaceholder(text, "%CITYNAME%", facts.victimName.c_str());
  ReplacePlaceholder(text, "%UNITNAME%", facts.victimName.c_str());
  ReplacePlaceholderInt(text, "%AMOUNT%", facts.amount);
  return text.c_str();
}

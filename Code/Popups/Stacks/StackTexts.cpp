/*
 * Composes the texts about a stack's leader, movement, leadership and equipment. StackStatsText
 * fills the placeholders of a single interface text, while MoveAndLeadershipText joins two
 * interface texts with the numbers itself. A leader, item or group that is not found leaves its
 * part empty.
 */
#include "Popups/Stacks/StackTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Items/IItem.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Strategic/Texts/UnitTexts.h"

#include <string>

namespace
{
const char* StackTextsItemName(const CKelStack* stack, int slot, const IKelmoraObjectMap* map)
{
  // A null at each step of the lookup ends in an empty string, never a null pointer, so the result
  // can go straight into a ky_string.
  const CKelmoraID* item = stack ? stack->GetEquippedItem(slot) : nullptr;
  const IItem* type = item ? FindItemTypeOf(*item, map) : nullptr;
  return type ? type->GetName() : "";
}
}

ky_string StackLeaderName(const CKelStack* stack, const IKelmoraObjectMap* map)
{
  const CKelUnit* leader = stack ? stack->FindLeader(map) : nullptr;
  return ky_string(leader ? UnitShownName(*leader) : "");
}

ky_string StackStatsText(const CKelStack& stack, const IKelmoraObjectMap* map)
{
  ky_string text(InterfText(CKelmoraID("X005TA0400")));
  ReplacePlaceholder(text, "%NAME%", StackLeaderName(&stack, map).c_str());
  ReplacePlaceholderInt(text, "%MOVE1%", stack.GetMovement());
  ReplacePlaceholderInt(text, "%MOVE2%", stack.GetLeaderMoveAllowance(map));
  // Stays empty without a group, so the placeholder is replaced by nothing instead of showing in
  // the text.
  ky_string leadership;
  if (stack.GetGroup())
    LeadershipText(map, *stack.GetGroup(), leadership);
  ReplacePlaceholder(text, "%LEADERSHIP%", leadership.c_str());
  return text;
}

ky_string EquippedNamesText(const CKelStack* stack, const IKelmoraObjectMap* map)
{
  ky_string text(StackTextsItemName(stack, 0, map));
  // "Plate" and "Axe" give two lines, a missing armour gives "Axe" alone, and a missing weapon
  // leaves "Plate" with its line break.
  if (text.c_str()[0] != '\0')
    text += ky_string("\n");
  text += ky_string(StackTextsItemName(stack, 1, map));
  return text;
}

ky_string MoveAndLeadershipText(const CKelStack& stack, const IKelmoraObjectMap* map)
{
  // With 12 of 20 moves left, the first line is the interface text, two blanks and "12 / 20". The
  // second line ends with a break too, so text added after it starts on a new line.
  std::string text = InterfText(CKelmoraID("X005TA0169"));
  text +=
      "  " + std::to_string(stack.GetMovement()) + " / " + std::to_string(stack.GetLeaderMoveAllowance(map));
  text += "\n";
  text += InterfText(CKelmoraID("X005TA0166"));
  ky_string leadership;
  if (stack.GetGroup())
    LeadershipText(map, *stack.GetGroup(), leadership);
  text += "  ";
  text += leadership.c_str();
  text += "\n";
  return ky_string(text.c_str());
}

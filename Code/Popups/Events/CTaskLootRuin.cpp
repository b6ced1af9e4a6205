/*
 * Plays the ruin's sound and opens one box, its text built from the loot command alone.
 */
#include "Popups/Events/CTaskLootRuin.h"

#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Commands/CCmdLootRuinMsg.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Texts/ObjectTexts.h"
#include "Strategic/Views/ViewTexts.h"

CTaskLootRuin::CTaskLootRuin(CTaskManager* manager, CPhase* phase, CCmdLootRuinMsg* command)
    : CTaskEventNotice(manager, phase, command)
{
  PlayEffect(SoundEffect::kEnterRuin);
  ShowBox(MakeText(*command).c_str());
}

std::string CTaskLootRuin::MakeText(const CCmdLootRuinMsg& command)
{
  std::string text = ViewText("X005TA0042");
  const CCurrency& loot = command.GetGold();
  // A first component of 0 or less ends the text here; 50 would add a line break and the amount.
  if (loot.Get(0) <= 0)
    return text;
  ky_string amount;
  CurrencyText(loot, amount);
  return text + EndLine().c_str() + ViewText("X005TA0044", {{"%CURRENCY%", amount.c_str()}});
}

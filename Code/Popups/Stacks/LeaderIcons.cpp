/*
 * Swaps a list of icons for those of a leader's abilities, clearing it first so that an early
 * return leaves it empty.
 */
#include "Popups/Stacks/LeaderIcons.h"

#include "Data/Units/IUsStackLeader.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Scenario/Stacks/CKelStack.h"

void FillStackLeaderIcons(const CKelStack* stack, const IKelmoraObjectMap* map,
                          std::vector<std::unique_ptr<ITransImage>>& icons)
{
  icons.clear();
  IUsStackLeader* leader = stack && stack->IsCreated() ? stack->FindLeaderType(map) : nullptr;
  if (leader == nullptr)
    return;
  std::vector<ITransImage*> found;
  KelSymbols::FillLeaderAbilityIcons(*leader, found);
  // Each raw pointer goes into a unique_ptr, so the caller's list deletes the icons.
  for (ITransImage* icon : found)
    icons.emplace_back(icon);
}

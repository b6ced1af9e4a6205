/*
 * Makes the stack on the cell invisible; the visitor's answer decides whether the cast succeeds.
 */
#include "Server/Actions/Spells/CSpellResultInvisibility.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Visitors/Stacks/CVisitorInvisibleStack.h"

bool CSpellResultInvisibility::Apply()
{
  const CKelmoraID stack = FindTargetStack();
  Changed(stack);
  return ApplyInvisibleStack(stack, true, GetMap(), 1);
}

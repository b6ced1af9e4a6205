#include "Server/Rules/CastLimits.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/CastCheckCodes.h"

int CheckCastsThisTurn(const CKelPlayer& player, int castsThisTurn)
{
  const LLordCategory* lord = player.GetLordCategory();
  const bool mage = lord != nullptr && *lord == LLordCategory::L_MAGE;
  if (!mage && castsThisTurn > 0)
  {
    return kCastOncePerTurn;
  }
  return castsThisTurn > 1 ? kCastTwicePerTurn : kCastAllowed;
}

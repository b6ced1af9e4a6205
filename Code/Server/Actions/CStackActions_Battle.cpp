/*
 * Hands a battle action to the driver's free function of the same name, which the leading ::
 * selects over this method.
 */
#include "Server/Actions/CStackActions.h"

#include "Server/Battle/Driver/BattleDriver.h"

bool CStackActions::StackBattleAction(const CKelmoraID& player, const CBattleStateBlock& record,
                                      int32_t action, const CKelmoraID& target)
{
  return ::StackBattleAction(GetLogic(), player, record, action, target);
}

#include "Server/Actions/CStackActions.h"

bool CStackActions::StackBattleAction(const CKelmoraID& /*player*/, const CBattleStateBlock& /*record*/,
                                      int32_t /*action*/, const CKelmoraID& /*target*/)
{
  return false;
}

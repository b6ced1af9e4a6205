#include "Server/Actions/CNobleActions.h"

bool CNobleActions::NobleAction(const CKelmoraID& /*player*/, const LNobleActionCat& /*category*/,
                                CKelmoraID /*stack*/, CKelmoraID /*target*/, const CKelmoraID* /*object*/)
{
  return false;
}

bool CNobleActions::NobleActionCancel(const CKelmoraID& /*player*/, const CKelmoraID& /*stack*/)
{
  return false;
}

#include "Server/Actions/CStackManageActions.h"

bool CStackManageActions::StackSwapUnit(const CKelmoraID& /*player*/, const CKelmoraID& /*firstGroup*/,
                                        const CKelmoraID& /*secondGroup*/, int32_t /*firstPosition*/,
                                        int32_t /*secondPosition*/)
{
  return false;
}

bool CStackManageActions::StackEnrollLeader(const CKelmoraID& /*player*/, const CKelmoraID& /*leaderType*/,
                                            const char* /*name*/, const CKelmoraID& /*fortification*/)
{
  return false;
}

bool CStackManageActions::StackDismissLeader(const CKelmoraID& /*player*/, const CKelmoraID& /*stack*/)
{
  return false;
}

bool CStackManageActions::StackEnrollUnit(const CKelmoraID& /*player*/, const CKelmoraID& /*unitType*/,
                                          const char* /*name*/, const CKelmoraID& /*group*/,
                                          int32_t /*position*/)
{
  return false;
}

bool CStackManageActions::StackDismissUnit(const CKelmoraID& /*player*/, const CKelmoraID& /*unit*/,
                                           const CKelmoraID& /*group*/)
{
  return false;
}

bool CStackManageActions::StackExchangeItem(const CKelmoraID& /*player*/, const CKelmoraID& /*source*/,
                                            const CKelmoraID& /*receiver*/, const NetIdSet& /*items*/)
{
  return false;
}

bool CStackManageActions::StackEquipItem(const CKelmoraID& /*player*/, const CKelmoraID& /*holder*/,
                                         const CKelmoraID& /*stack*/, const CKelmoraID& /*item*/,
                                         int32_t /*slot*/, bool /*equip*/)
{
  return false;
}

bool CStackManageActions::StackUpgLeader(const CKelmoraID& /*player*/, const CKelmoraID& /*stack*/,
                                         const CKelmoraID& /*upgrade*/)
{
  return false;
}

bool CStackManageActions::StackUsePotion(const CKelmoraID& /*player*/, const CKelmoraID& /*stack*/,
                                         const CKelmoraID& /*unit*/, const CKelmoraID& /*holder*/,
                                         const CKelmoraID& /*potion*/)
{
  return false;
}

bool CStackManageActions::StackHealUnit(const CKelmoraID& /*player*/, const CKelmoraID& /*holder*/,
                                        const CKelmoraID& /*unit*/)
{
  return false;
}

bool CStackManageActions::StackReviveUnit(const CKelmoraID& /*player*/, const CKelmoraID& /*holder*/,
                                          const CKelmoraID& /*unit*/)
{
  return false;
}

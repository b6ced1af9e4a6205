#include "Server/Actions/CDiplomacyActions.h"

bool CDiplomacyActions::GiveResource(const CKelmoraID& /*player*/, const CKelmoraID& /*receiver*/,
                                     int32_t /*gold*/)
{
  return false;
}

bool CDiplomacyActions::ProposeTrade(const CKelmoraID& /*player*/, const CKelmoraID& /*receiver*/,
                                     const CKelmoraID& /*object*/, const CKelmoraID& /*holder*/,
                                     int32_t /*price*/)
{
  return false;
}

bool CDiplomacyActions::AcceptTrade(const CKelmoraID& /*player*/, const CKelmoraID& /*proposer*/,
                                    const CKelmoraID& /*object*/, const CKelmoraID& /*holder*/,
                                    int32_t /*price*/, bool /*accepted*/)
{
  return false;
}

bool CDiplomacyActions::ProposeAlliance(const CKelmoraID& /*player*/, const CKelmoraID& /*other*/)
{
  return false;
}

bool CDiplomacyActions::AcceptAlliance(const CKelmoraID& /*player*/, const CKelmoraID& /*proposer*/,
                                       bool /*accepted*/)
{
  return false;
}

bool CDiplomacyActions::BreakAlliance(const CKelmoraID& /*player*/, const CKelmoraID& /*other*/)
{
  return false;
}

#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of gifts, trades and alliances between players.
class CDiplomacyActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;

  bool GiveResource(const CKelmoraID& player, const CKelmoraID& receiver, int32_t gold);
  bool ProposeTrade(const CKelmoraID& player, const CKelmoraID& receiver, const CKelmoraID& object,
                    const CKelmoraID& holder, int32_t price);
  bool AcceptTrade(const CKelmoraID& player, const CKelmoraID& proposer, const CKelmoraID& object,
                   const CKelmoraID& holder, int32_t price, bool accepted);
  bool ProposeAlliance(const CKelmoraID& player, const CKelmoraID& other);
  bool AcceptAlliance(const CKelmoraID& player, const CKelmoraID& proposer, bool accepted);
  bool BreakAlliance(const CKelmoraID& player, const CKelmoraID& other);
};

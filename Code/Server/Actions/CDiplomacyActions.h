#pragma once

#include "Server/Actions/CActionGroup.h"
#include "Server/Rules/ChangedIds.h"

#include <vector>

// The rules of gifts, trades and alliances between players. The group keeps
// the proposals still waiting for an answer: an answer is taken only from
// the player a matching proposal was made to, and only once.
class CDiplomacyActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;

  // Gold amounts and prices a player may name.
  static constexpr int32_t kMinAmount = 1;
  static constexpr int32_t kMaxAmount = 9999;
  static bool IsAmountAllowed(int32_t amount) noexcept
  {
    return amount >= kMinAmount && amount <= kMaxAmount;
  }

  bool GiveResource(const CKelmoraID& player, const CKelmoraID& receiver, int32_t gold);
  bool ProposeTrade(const CKelmoraID& player, const CKelmoraID& receiver, const CKelmoraID& object,
                    const CKelmoraID& holder, int32_t price);
  bool AcceptTrade(const CKelmoraID& player, const CKelmoraID& proposer, const CKelmoraID& object,
                   const CKelmoraID& holder, int32_t price, bool accepted);
  bool ProposeAlliance(const CKelmoraID& player, const CKelmoraID& other);
  bool AcceptAlliance(const CKelmoraID& player, const CKelmoraID& proposer, bool accepted);
  bool BreakAlliance(const CKelmoraID& player, const CKelmoraID& other);

  // A trade proposal waiting for its answer.
  struct TradeOffer
  {
    CKelmoraID proposer;
    CKelmoraID receiver;
    CKelmoraID object;
    CKelmoraID holder;
    int32_t price = 0;
    bool operator==(const TradeOffer&) const = default;
  };
  // An alliance proposal waiting for its answer.
  struct AllianceOffer
  {
    CKelmoraID proposer;
    CKelmoraID receiver;
    bool operator==(const AllianceOffer&) const = default;
  };

private:
  // Neither at war, and a spell only when the proposer may pass it on.
  bool CanTrade(const CKelmoraID& proposer, const CKelmoraID& receiver, const CKelmoraID& object) const;
  // The offered item lies in the holder, which is the proposer's.
  bool HoldsOfferedItem(const CKelmoraID& proposer, const CKelmoraID& object, const CKelmoraID& holder) const;
  // Carries out an accepted trade; false, nothing changed, when it cannot.
  bool CarryOutTrade(const TradeOffer& offer, ChangedIds* changed);
  // Removes the matching proposal; false when there was none.
  template <class Offer> static bool TakeOffer(std::vector<Offer>* offers, const Offer& offer);

  std::vector<TradeOffer> m_trades;
  std::vector<AllianceOffer> m_alliances;
};

#pragma once

#include "Server/Actions/CActionGroup.h"

#include <memory>
#include <vector>

class INobleActionResult;

// The rules of the nobles' missions. A noble that reaches a target is
// offered what it may try there; the offer is kept for that turn and taken
// by the one answer to it (an action or a cancel).
class CNobleActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;

  // The noble leading the stack has reached the target: an incorruptible
  // leader ends it, otherwise its owner is offered the possible actions.
  bool NobleChooseAction(const CKelmoraID& stack, const CKelmoraID& noble, const CKelmoraID& target);
  // object: the item, item type or spell the action takes, or null.
  bool NobleAction(const CKelmoraID& player, const LNobleActionCat& category, CKelmoraID stack,
                   CKelmoraID target, const CKelmoraID* object);
  bool NobleActionCancel(const CKelmoraID& player, const CKelmoraID& stack);

private:
  struct Offer
  {
    CKelmoraID stack;
    CKelmoraID target;
    int turn = 0;
  };

  int CurrentTurn() const;
  void Offered(const CKelmoraID& stack, const CKelmoraID& target);
  // The stack's offer of this turn against the target (any target when
  // null) is there; take removes it.
  bool FindOffer(const CKelmoraID& stack, const CKelmoraID* target, bool take);
  bool KillNobleByIncorruptible(const CKelmoraID& stack, const CKelmoraID& target);
  // Everything the noble action needs is in order: the player's noble,
  // alive, beside the target, offered it this turn, the action possible.
  bool MayAct(const CKelmoraID& player, const LNobleActionCat& category, const CKelmoraID& stack,
              const CKelmoraID& target);
  void ResolveNobleAction(const CKelmoraID& player, const LNobleActionCat& category, const CKelmoraID& stack,
                          const CKelmoraID& target, INobleActionResult& result, bool success);

  std::vector<Offer> m_offers;
};

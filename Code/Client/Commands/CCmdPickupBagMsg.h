#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Animation/CCommandAnimation.h"
#include "Client/Animation/ICommandAnimNotify.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Network2/NetMsgFields.h"
#include "Platform/Os/WinTypes.h"

// A stack takes items from a bag at a map point.
class CCmdPickupBagMsg : public CommandImpl<CCmdPickupBagMsg, CCommandExclMsg, kCmdPickupBag>,
                         public ICommandAnimNotify
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdPickupBagMsg@@";

  CCmdPickupBagMsg() = default;
  CCmdPickupBagMsg(CKelmoraID stack, const POINT& position, const NetIdSet& items);

  void Serialize(CKyStream& stream) override;
  // Shows another player's stack taking the bag, lets the refreshes appear
  // and acknowledges the command when shown.
  void PlayAnimation();

  const POINT& GetPosition() const noexcept { return m_position; }
  CKelmoraID GetStack() const noexcept { return m_stack; }
  const NetIdSet& GetItems() const noexcept { return m_items; }

  void OnCommandAnimEnd() override;

private:
  POINT m_position{};
  CKelmoraID m_stack;
  NetIdSet m_items;
  CCommandAnimation m_animation;
};

#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Client/Animation/CCommandAnimation.h"
#include "Client/Animation/ICommandAnimNotify.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Commands/ICmdLootRuinNotify.h"

// A player's stack loots a ruin and takes its cash; an item reward travels
// in a pick-up command of its own.
class CCmdLootRuinMsg : public CommandImpl<CCmdLootRuinMsg, CCommandExclMsg, kCmdLootRuin>,
                        public ICommandAnimNotify
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdLootRuinMsg@@";

  CCmdLootRuinMsg() = default;
  CCmdLootRuinMsg(CKelmoraID ruin, CKelmoraID player, const CKelmoraID* item, const CCurrency& gold);

  void Serialize(CKyStream& stream) override;
  // Shows the looted ruin, lets its refresh appear and tells the listener
  // once it has been seen.
  void PlayAnimation(ICmdLootRuinNotify* listener);

  CKelmoraID GetRuin() const noexcept { return m_ruin; }
  CKelmoraID GetPlayer() const noexcept { return m_player; }
  const CKelmoraID* GetItem() const noexcept { return m_item.Get(); }
  const CCurrency& GetGold() const noexcept { return m_gold; }

  void OnCommandAnimEnd() override;

private:
  CKelmoraID m_ruin;
  CKelmoraID m_player;
  SmartPtr<CKelmoraID> m_item;
  CCurrency m_gold;
  ICmdLootRuinNotify* m_listener = nullptr;
  CCommandAnimation m_animation;
};

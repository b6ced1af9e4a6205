#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Request: a leader puts an item from a holder into an equipment slot or takes
// it off.
class CStackEquipItemMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackEquipItemMsg@@";

  CStackEquipItemMsg() = default;
  CStackEquipItemMsg(CKelmoraID holder, CKelmoraID stack, CKelmoraID item, int32_t slot, uint8_t equip);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetHolder() const noexcept { return m_holder; }
  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetItem() const noexcept { return m_item; }
  int32_t GetSlot() const noexcept { return m_slot; }
  uint8_t GetEquip() const noexcept { return m_equip; }

private:
  CKelmoraID m_holder;
  CKelmoraID m_stack;
  CKelmoraID m_item;
  int32_t m_slot = 0;
  uint8_t m_equip = 0;
};

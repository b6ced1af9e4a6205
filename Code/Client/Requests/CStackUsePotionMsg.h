/*
 * Names the potion, the unit that drinks it, that unit's group and, as a separate field, a stack.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a unit of a group drinks a potion.
class CStackUsePotionMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackUsePotionMsg@@";

  CStackUsePotionMsg() = default;
  // All four parameters are CKelmoraID, so only the order tells them apart and a mix-up compiles
  // unnoticed.
  CStackUsePotionMsg(CKelmoraID stack, CKelmoraID unit, CKelmoraID group, CKelmoraID potion);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetUnit() const noexcept { return m_unit; }
  CKelmoraID GetGroup() const noexcept { return m_group; }
  CKelmoraID GetPotion() const noexcept { return m_potion; }

private:
  CKelmoraID m_stack;
  CKelmoraID m_unit;
  CKelmoraID m_group;
  CKelmoraID m_potion;
};

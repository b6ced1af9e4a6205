/*
 * Holds a spell id and its own copy of the target cell.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"
#include "Platform/Os/WinTypes.h"

// Request: the sender casts a spell on a map cell.
class CSpellCastMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCSpellCastMsg@@";

  CSpellCastMsg() = default;
  CSpellCastMsg(CKelmoraID spell, const POINT& target);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetSpell() const noexcept { return m_spell; }
  // The reference points into this message, so it must not be used after the message is gone.
  const POINT& GetTarget() const noexcept { return m_target; }

private:
  CKelmoraID m_spell;
  POINT m_target;
};

/*
 * Carries one spell id from its constructor to Serialize and the getter.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: the sender researches a spell.
class CSpellResearchMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCSpellResearchMsg@@";

  CSpellResearchMsg() = default;
  // Explicit, so a bare id does not convert into this request implicitly.
  explicit CSpellResearchMsg(CKelmoraID spell);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetSpell() const noexcept { return m_spell; }

private:
  CKelmoraID m_spell;
};

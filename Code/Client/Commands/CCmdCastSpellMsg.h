#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CAnimatedCommand.h"
#include "Client/Commands/CommandTypes.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

// A player casts a spell on an area of the map. The flag goes to the spell's
// animation (the server always sends 1).
class CCmdCastSpellMsg : public CommandImpl<CCmdCastSpellMsg, CAnimatedCommand, kCmdCastSpell>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdCastSpellMsg@@";

  CCmdCastSpellMsg() = default;
  CCmdCastSpellMsg(CKelmoraID caster, CKelmoraID spell, const POINT& target, uint8_t flag);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetCaster() const noexcept { return m_caster; }
  CKelmoraID GetSpell() const noexcept { return m_spell; }
  const POINT& GetTarget() const noexcept { return m_target; }
  uint8_t GetFlag() const noexcept { return m_flag; }

  void OnCommandAnimFrame(int event) override;

protected:
  std::unique_ptr<ICommandAnim> MakeAnimation(ICommandAnimations& animations) override;

private:
  CKelmoraID m_caster;
  CKelmoraID m_spell;
  POINT m_target{};
  uint8_t m_flag = 0;
  // The frame event of the spell's effect while it is still to come; -1
  // when none. Not on the wire.
  int m_pendingEvent = -1;
};

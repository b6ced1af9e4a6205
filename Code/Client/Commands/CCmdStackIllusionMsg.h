#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Animation/CCommandAnimation.h"
#include "Client/Animation/ICommandAnimNotify.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Commands/ICmdStackIllusionNotify.h"

// A destroyed stack's leader turns out to have been an illusion. The
// strategic view plays it and tells its listener when it has been shown.
class CCmdStackIllusionMsg : public CommandImpl<CCmdStackIllusionMsg, CCommandExclMsg, kCmdStackIllusion>,
                             public ICommandAnimNotify
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdStackIllusionMsg@@";

  CCmdStackIllusionMsg() = default;
  CCmdStackIllusionMsg(CKelmoraID destroyer, CKelmoraID illusion);

  void Serialize(CKyStream& stream) override;
  // Shows the illusion and tells the listener once it has been seen.
  void PlayAnimation(ICmdStackIllusionNotify* listener);

  CKelmoraID GetIllusionStack() const noexcept { return m_illusion; }
  CKelmoraID GetDestroyerStack() const noexcept { return m_destroyer; }

  void OnCommandAnimEnd() override;

private:
  CKelmoraID m_illusion;
  CKelmoraID m_destroyer;
  ICmdStackIllusionNotify* m_listener = nullptr;
  CCommandAnimation m_animation;
};

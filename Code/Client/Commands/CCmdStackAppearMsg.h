/*
 * Declares the command that shows a stack appearing. It supplies only the identifier and the
 * animation; CAnimatedCommand is the base that asks for the animation through MakeAnimation.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CAnimatedCommand.h"
#include "Client/Commands/CommandTypes.h"

// A stack appears on the map.
class CCmdStackAppearMsg : public CommandImpl<CCmdStackAppearMsg, CAnimatedCommand, kCmdStackAppear>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdStackAppearMsg@@";

  CCmdStackAppearMsg() = default;
  // Not explicit, so a bare CKelmoraID converts to this command.
  CCmdStackAppearMsg(CKelmoraID stack);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }

protected:
  std::unique_ptr<ICommandAnim> MakeAnimation(ICommandAnimations& animations) override;

private:
  CKelmoraID m_stack;
};

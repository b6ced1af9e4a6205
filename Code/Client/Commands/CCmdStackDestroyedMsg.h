#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CAnimatedCommand.h"
#include "Client/Commands/CommandTypes.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

// A stack dies where it stood; byOther tells that a destroying stack and its
// owner are both known.
class CCmdStackDestroyedMsg : public CommandImpl<CCmdStackDestroyedMsg, CAnimatedCommand, kCmdStackDestroyed>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdStackDestroyedMsg@@";

  CCmdStackDestroyedMsg() = default;
  CCmdStackDestroyedMsg(CKelmoraID stack, const POINT& position, uint8_t byOther);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  const POINT& GetPosition() const noexcept { return m_position; }
  bool IsByOtherStack() const noexcept { return m_byOther != 0; }

  // The frame event of the death at which the stack leaves the map.
  static constexpr int kRemovalEvent = 13;
  void OnCommandAnimFrame(int event) override;

protected:
  std::unique_ptr<ICommandAnim> MakeAnimation(ICommandAnimations& animations) override;

private:
  CKelmoraID m_stack;
  POINT m_position{};
  uint8_t m_byOther = 0;
};

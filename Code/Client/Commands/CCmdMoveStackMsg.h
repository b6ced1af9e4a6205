#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Client/Commands/CAnimatedCommand.h"
#include "Client/Commands/CommandTypes.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

// A stack walks its path from the start cell to the destination. The
// engagement flag tells that the walk ends where the stack meets an object
// that it will engage.
class CCmdMoveStackMsg : public CommandImpl<CCmdMoveStackMsg, CAnimatedCommand, kCmdMoveStack>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdMoveStackMsg@@";

  CCmdMoveStackMsg() = default;
  CCmdMoveStackMsg(CKelmoraID stack, const CKelmoraID* owner, const ky_vector<POINT>& points,
                   uint8_t engaged);

  void Serialize(CKyStream& stream) override;
  // The last point of the path; (0, 0) for an empty path.
  POINT GetDestination() const;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  const CKelmoraID* GetOwner() const noexcept { return m_owner.Get(); }
  bool IsEngaging() const noexcept { return m_engaged != 0; }
  const ky_vector<POINT>& GetPoints() const noexcept { return m_points; }

protected:
  std::unique_ptr<ICommandAnim> MakeAnimation(ICommandAnimations& animations) override;

private:
  CKelmoraID m_stack;
  SmartPtr<CKelmoraID> m_owner;
  uint8_t m_engaged = 0;
  ky_vector<POINT> m_points;
};

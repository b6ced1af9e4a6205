#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCmdMoveStackMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Platform/Os/WinTypes.h"

// A stack walks into a fortification; at the end of the walk it is inside.
class CCmdStackEnterCityMsg : public CommandImpl<CCmdStackEnterCityMsg, CCmdMoveStackMsg, kCmdStackEnterCity>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdStackEnterCityMsg@@";

  CCmdStackEnterCityMsg() = default;
  CCmdStackEnterCityMsg(CKelmoraID stack, const CKelmoraID* owner, CKelmoraID fortification,
                        const ky_vector<POINT>& points);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetFortification() const noexcept { return m_fortification; }

protected:
  // The stack is inside: its picture leaves the city's corner cell.
  void OnAnimationDone() override;

private:
  CKelmoraID m_fortification;
};

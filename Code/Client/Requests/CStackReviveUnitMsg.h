#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Requests/CStackHealUnitMsg.h"

// Request: a dead unit of a stack is revived.
class CStackReviveUnitMsg : public CStackHealUnitMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackReviveUnitMsg@@";

  CStackReviveUnitMsg() = default;
  CStackReviveUnitMsg(CKelmoraID stack, CKelmoraID unit);

  const char* GetMsgName() const override;
};

#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Requests/CProposeTradeMsg.h"

#include <cstdint>

// Request: the answer to a trade proposal, its fields and whether it is
// accepted.
class CAcceptTradeMsg : public CProposeTradeMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCAcceptTradeMsg@@";

  CAcceptTradeMsg() = default;
  CAcceptTradeMsg(CKelmoraID player, CKelmoraID object, CKelmoraID holder, int32_t price, uint8_t accepted);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  uint8_t GetAccepted() const noexcept { return m_accepted; }

private:
  uint8_t m_accepted = 0;
};

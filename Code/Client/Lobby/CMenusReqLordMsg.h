#pragma once

#include "Base/Strings/easy_string.h"
#include "Client/Messages/MessageEnums.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Menu request: the lord, portrait and name of the sender's slot.
class CMenusReqLordMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusReqLordMsg@@";

  CMenusReqLordMsg() = default;
  CMenusReqLordMsg(const LLordCategory& lord, int32_t portrait, const char* name);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  // The constant of the game data; the empty constant for an identifier it lacks.
  LLordCategory GetLord() const { return FindLordCategory(m_lord); }
  int32_t GetLordId() const noexcept { return m_lord; }
  int32_t GetPortrait() const noexcept { return m_portrait; }
  const char* GetName() const noexcept { return m_name.c_str(); }

private:
  int32_t m_lord = -1;
  int32_t m_portrait = 0;
  easy_string m_name;
};

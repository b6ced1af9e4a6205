#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"

// A city grows a level. Its refreshed state shows under the growth.
class CCmdCityGrowMsg : public CommandImpl<CCmdCityGrowMsg, CCommandMsg, kCmdCityGrow>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdCityGrowMsg@@";

  CCmdCityGrowMsg() = default;
  CCmdCityGrowMsg(CKelmoraID city);

  void Serialize(CKyStream& stream) override;
  void Finish() override;

  CKelmoraID GetCity() const noexcept { return m_city; }

private:
  CKelmoraID m_city;
};

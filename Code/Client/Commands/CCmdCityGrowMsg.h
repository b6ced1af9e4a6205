#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CAnimatedCommand.h"
#include "Client/Commands/CommandTypes.h"

// A city grows a level. Its refreshed state shows under the growth.
class CCmdCityGrowMsg : public CommandImpl<CCmdCityGrowMsg, CAnimatedCommand, kCmdCityGrow>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdCityGrowMsg@@";

  CCmdCityGrowMsg() = default;
  CCmdCityGrowMsg(CKelmoraID city);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetCity() const noexcept { return m_city; }

protected:
  std::unique_ptr<ICommandAnim> MakeAnimation(ICommandAnimations& animations) override;

private:
  CKelmoraID m_city;
};

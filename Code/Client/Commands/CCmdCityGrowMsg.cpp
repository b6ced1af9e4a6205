#include "Client/Commands/CCmdCityGrowMsg.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimations.h"
#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdCityGrowMsg::CCmdCityGrowMsg(CKelmoraID city) : m_city(city) {}

void CCmdCityGrowMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_city);
}

std::unique_ptr<ICommandAnim> CCmdCityGrowMsg::MakeAnimation(ICommandAnimations& animations)
{
  // The grown city is drawn under the growth, so its refresh goes first.
  if (GetQueue() != nullptr)
  {
    GetQueue()->ReleaseCommand(this);
  }
  return animations.CityGrow(m_city, this);
}

#include "Client/Commands/CCmdCityGrowMsg.h"

#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdCityGrowMsg::CCmdCityGrowMsg(CKelmoraID city) : m_city(city) {}

void CCmdCityGrowMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_city);
}

void CCmdCityGrowMsg::Finish()
{
  // The grown city is drawn under the growth, so its refresh goes first.
  if (GetQueue() != nullptr)
  {
    GetQueue()->ReleaseCommand(this);
  }
  CCommandMsg::Finish();
}

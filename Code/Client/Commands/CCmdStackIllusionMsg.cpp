#include "Client/Commands/CCmdStackIllusionMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdStackIllusionMsg::CCmdStackIllusionMsg(CKelmoraID destroyer, CKelmoraID illusion)
    : m_illusion(illusion), m_destroyer(destroyer)
{
}

void CCmdStackIllusionMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_illusion, m_destroyer);
}

void CCmdStackIllusionMsg::PlayAnimation(ICmdStackIllusionNotify* listener)
{
  m_listener = listener;
  // Without a map display the dying animation cannot start: its end comes at
  // once.
  if (m_listener != nullptr)
  {
    m_listener->OnIllusionShown(this);
  }
}

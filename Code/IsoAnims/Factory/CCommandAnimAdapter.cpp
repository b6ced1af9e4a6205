/*
 * Sits between a command and its animation, dropping the image pointer from what it passes on; a
 * null notify target is skipped.
 */
#include "IsoAnims/Factory/CCommandAnimAdapter.h"

#include "Client/Animation/ICommandAnimNotify.h"
#include "IsoAnims/Base/CKelAnim.h"

CCommandAnimAdapter::CCommandAnimAdapter(ICommandAnimNotify* notify) : m_notify(notify) {}

// Defined here because the unique_ptr needs the complete CKelAnim to delete it, and the header
// only declares that class.
CCommandAnimAdapter::~CCommandAnimAdapter() = default;

void CCommandAnimAdapter::SetAnimation(std::unique_ptr<CKelAnim> animation)
{
  m_animation = std::move(animation);
}

bool CCommandAnimAdapter::Start()
{
  return m_animation != nullptr && m_animation->Start();
}

void CCommandAnimAdapter::OnAnimFrame(C2DImage*, int frame)
{
  if (m_notify != nullptr)
  {
    m_notify->OnCommandAnimFrame(frame);
  }
}

void CCommandAnimAdapter::OnAnimEnd(C2DImage*)
{
  if (m_notify != nullptr)
  {
    m_notify->OnCommandAnimEnd();
  }
}

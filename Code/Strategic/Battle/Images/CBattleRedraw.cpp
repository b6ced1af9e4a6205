/*
 * Relays redraw requests to the screen until it is detached, then ignores them.
 */
#include "Strategic/Battle/Images/CBattleRedraw.h"

#include "Interface/CInterface.h"

void CBattleRedraw::Invalidate()
{
  if (m_screen != nullptr)
    m_screen->Invalidate();
}

bool CBattleRedraw::IsEnabled()
{
  return m_screen != nullptr && m_screen->IsActive();
}

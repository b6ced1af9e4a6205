/*
 * Gives a battle picture its size from a rectangle and passes the picture to its end handler.
 */
#include "Strategic/Battle/Images/CAnimate.h"

#include "Strategic/Battle/Handlers/CEndAnimHandler.h"

CAnimate::CAnimate(const RECT& rect, CEndAnimHandler* end)
    : C2DBattleImg(rect.right - rect.left, rect.bottom - rect.top, nullptr), m_rect(rect), m_end(end)
{
}

CAnimate::~CAnimate() = default;

void CAnimate::SetEndHandler(CEndAnimHandler* handler)
{
  m_end.reset(handler);
}

void CAnimate::CallEndHandler()
{
  if (!m_end)
    return;
  // Emptying the member first prevents a second call and keeps the handler alive if the image is
  // deleted.
  std::unique_ptr<CEndAnimHandler> end = std::move(m_end);
  end->OnEndAnim(this);
}

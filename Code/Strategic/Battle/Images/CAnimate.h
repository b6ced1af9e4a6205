#pragma once

#include "Strategic/Battle/Images/C2DBattleImg.h"

#include <memory>

class CEndAnimHandler;

// A battle picture placed by a rectangle (screen coordinates) that gives its
// position and size, with an optional end handler.
class CAnimate : public C2DBattleImg
{
public:
  // Takes the handler.
  CAnimate(const RECT& rect, CEndAnimHandler* end);
  ~CAnimate() override;

  // Replaces (and deletes) an older handler.
  void SetEndHandler(CEndAnimHandler* handler);
  const RECT& GetRect() const { return m_rect; }

protected:
  bool HasEndHandler() const { return static_cast<bool>(m_end); }
  // Calls the handler once and forgets it; the image may be gone after.
  void CallEndHandler();

private:
  RECT m_rect;
  std::unique_ptr<CEndAnimHandler> m_end;
};

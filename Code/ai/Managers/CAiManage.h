#pragma once

class CAiContext;

// One area of a computer player's turn. Prepare comes once a turn before
// the first Step; Step is called again until it answers true (the work of
// the turn is done).
class CAiManage
{
public:
  CAiManage() = default;
  CAiManage(const CAiManage&) = delete;
  CAiManage& operator=(const CAiManage&) = delete;
  virtual ~CAiManage() = default;

  virtual void Prepare(CAiContext* context) { m_context = context; }
  virtual bool Step() = 0;

protected:
  CAiContext* m_context = nullptr;
};

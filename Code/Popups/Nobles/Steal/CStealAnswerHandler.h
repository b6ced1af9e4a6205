#pragma once

class CStealGridInterf;

// Hears the answer of a steal grid: yes with a cell chosen, or no. The
// screen that opened the grid takes the value and deletes the grid.
class CStealAnswerHandler
{
public:
  virtual ~CStealAnswerHandler() = default;
  virtual void OnAnswer(bool yes, CStealGridInterf* screen) = 0;
};

template <class Owner> class CStealAnswerHandlerTempl : public CStealAnswerHandler
{
public:
  using Method = void (Owner::*)(bool, CStealGridInterf*);
  CStealAnswerHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnAnswer(bool yes, CStealGridInterf* screen) override { (m_owner->*m_method)(yes, screen); }

private:
  Owner* m_owner;
  Method m_method;
};

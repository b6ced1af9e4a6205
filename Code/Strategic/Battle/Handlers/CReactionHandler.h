#pragma once

// Called once when a battle animation reaches its reaction frame.
class CReactionHandler
{
public:
  virtual ~CReactionHandler() = default;
  virtual void OnReaction() = 0;
};

// Binds an owner and one of its member functions of the form void ().
template <class Owner, class Method = void (Owner::*)()> class CReactionHandlerTempl : public CReactionHandler
{
public:
  CReactionHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnReaction() override { (m_owner->*m_method)(); }

private:
  Owner* m_owner;
  Method m_method;
};

#pragma once

// Called with the name given with the handler on a double click.
class CPictureDblClickHandler
{
public:
  virtual ~CPictureDblClickHandler() = default;
  virtual void OnDblClick(const char* name) = 0;
};

// Binds an owner and one of its member functions of the form void (name).
template <class Owner> class CPictureDblClickHandlerTempl : public CPictureDblClickHandler
{
public:
  using Method = void (Owner::*)(const char*);

  CPictureDblClickHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnDblClick(const char* name) override { (m_owner->*m_method)(name); }

private:
  Owner* m_owner;
  Method m_method;
};

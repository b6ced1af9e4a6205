#pragma once

// Told of a double click on an item.
class CLBoxDblClickHandler
{
public:
  virtual ~CLBoxDblClickHandler() = default;
  virtual void OnDblClick(int index) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CLBoxDblClickHandlerTempl : public CLBoxDblClickHandler
{
public:
  using Method = void (Owner::*)(int);

  CLBoxDblClickHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnDblClick(int index) override { (m_owner->*m_method)(index); }

private:
  Owner* m_owner;
  Method m_method;
};

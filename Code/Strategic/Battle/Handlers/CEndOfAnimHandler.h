#pragma once

#include "Base/CKelmoraID.h"

#include <optional>

// Called once at the end of a battle animation.
class CEndOfAnimHandler
{
public:
  virtual ~CEndOfAnimHandler() = default;
  virtual void OnEndOfAnim() = 0;
};

// Binds an owner and one of its member functions of the form
// void (int, const CKelmoraID*): the value given at creation (usually a
// depth, or -1) and an optional unit id copied at creation.
template <class Owner, class Method = void (Owner::*)(int, const CKelmoraID*)>
class CEndOfAnimHandlerTempl : public CEndOfAnimHandler
{
public:
  CEndOfAnimHandlerTempl(Owner* owner, Method method, int value, const CKelmoraID* id = nullptr)
      : m_owner(owner), m_method(method), m_value(value)
  {
    if (id != nullptr)
      m_id = *id;
  }
  void OnEndOfAnim() override { (m_owner->*m_method)(m_value, m_id ? &*m_id : nullptr); }

private:
  Owner* m_owner;
  Method m_method;
  int m_value;
  std::optional<CKelmoraID> m_id;
};

#pragma once

#include "Base/CKelmoraID.h"

#include <optional>

// Called once at the end of a tint or a shake.
class CMoveHandler
{
public:
  virtual ~CMoveHandler() = default;
  virtual void OnMoveEnd() = 0;
};

// Binds an owner and one of its member functions of the form
// void (bool attacker, int position, const CKelmoraID*).
template <class Owner, class Method = void (Owner::*)(bool, int, const CKelmoraID*)>
class CMoveHandlerTempl : public CMoveHandler
{
public:
  CMoveHandlerTempl(Owner* owner, Method method, bool attacker, int position, const CKelmoraID* id = nullptr)
      : m_owner(owner), m_method(method), m_attacker(attacker), m_position(position)
  {
    if (id != nullptr)
      m_id = *id;
  }
  void OnMoveEnd() override { (m_owner->*m_method)(m_attacker, m_position, m_id ? &*m_id : nullptr); }

private:
  Owner* m_owner;
  Method m_method;
  bool m_attacker;
  int m_position;
  std::optional<CKelmoraID> m_id;
};

#pragma once

#include <cstdint>

// Sees every key before the top interface; true when it consumed the key.
class CPreKeyHandler
{
public:
  virtual ~CPreKeyHandler() = default;
  virtual bool OnPreKey(std::uint16_t key, std::uint16_t keyData) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CPreKeyHandlerTempl : public CPreKeyHandler
{
public:
  using Method = bool (Owner::*)(std::uint16_t, std::uint16_t);

  CPreKeyHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  bool OnPreKey(std::uint16_t key, std::uint16_t keyData) override
  {
    return (m_owner->*m_method)(key, keyData);
  }

private:
  Owner* m_owner;
  Method m_method;
};

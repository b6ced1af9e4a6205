#pragma once

#include "Engine/Sound/CSSEndOfSampleHandler.h"

#include <memory>

// The end handler of an animation's sound: calls the owner's member while
// the owner's token lives, and does nothing once the owner is gone.
template <class Owner> class CAnimSoundEnd : public CSSEndOfSampleHandler
{
public:
  using Method = void (Owner::*)(int);
  CAnimSoundEnd(const std::shared_ptr<int>& alive, Owner* owner, Method method)
      : m_alive(alive), m_owner(owner), m_method(method)
  {
  }
  void OnEndOfSample(int playId) override
  {
    if (!m_alive.expired())
      (m_owner->*m_method)(playId);
  }

private:
  std::weak_ptr<int> m_alive;
  Owner* m_owner;
  Method m_method;
};

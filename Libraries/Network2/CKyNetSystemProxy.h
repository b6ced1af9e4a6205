#pragma once

#include "Network2/IKyNetSystem.h"

// Forwards session events to a handler it does not own, so that an owner can
// give its player a handler of itself that the player may delete.
class CKyNetSystemProxy : public IKyNetSystem
{
public:
  explicit CKyNetSystemProxy(IKyNetSystem* target) noexcept : m_target(target) {}

  void OnPlayerJoined(uint32_t id) override
  {
    if (m_target)
    {
      m_target->OnPlayerJoined(id);
    }
  }
  void OnPlayerLeft(uint32_t id) override
  {
    if (m_target)
    {
      m_target->OnPlayerLeft(id);
    }
  }
  void OnSessionLost(NetLoss loss) override
  {
    if (m_target)
    {
      m_target->OnSessionLost(loss);
    }
  }
  void OnWrongPassword(uint32_t address) override
  {
    if (m_target)
    {
      m_target->OnWrongPassword(address);
    }
  }

private:
  IKyNetSystem* m_target;
};

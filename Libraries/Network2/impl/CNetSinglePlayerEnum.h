#pragma once

#include "Network2/IKyNetPlayerEnum.h"

// A listed loopback player: its name and id as they were when listed, so the
// entry stays valid whatever happens to the player.
class CNetSinglePlayerEnum : public IKyNetPlayerEnum
{
public:
  CNetSinglePlayerEnum(ky_string name, uint32_t id) : m_name(std::move(name)), m_id(id) {}

  ky_string GetName() const override { return m_name; }
  uint32_t GetId() const override { return m_id; }

private:
  ky_string m_name;
  uint32_t m_id;
};

#pragma once

// An object that can be a target of the mission.
class IKelObjective
{
public:
  virtual ~IKelObjective() = default;

  virtual bool IsObjective() const = 0;
};

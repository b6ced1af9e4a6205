#pragma once

// The keys of the unit type interfaces: each extension interface has exactly
// one, and IUsUnit::GetExtension answers null for a key its object lacks.
enum class UsInterface
{
  Global,
  Soldier,
  StackLeader,
  Leader,
  RacialSoldier,
  Summon,
  Noble,
  Guardian,
  Illusion,
};

// The base of every extension interface of a unit type.
class IUsUnitExtension
{
public:
  virtual ~IUsUnitExtension() = default;
};

#pragma once

// The keys of the unit type interfaces: each extension interface names its
// own (kKey), and IUsUnit::GetExtension answers null for a key its object
// lacks (see Extensions.h).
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
  using Root = IUsUnitExtension;
  using Key = UsInterface;

  virtual ~IUsUnitExtension() = default;
};

#pragma once

// The entries of the effect table (KelSound) that the map animations play.
namespace AnimEffects
{
constexpr int kAppear = 0;
constexpr int kBoat = 1;
constexpr int kLootRuin = 8;
constexpr int kOccupy = 10;
constexpr int kBattle = 14;
constexpr int kNoble = 15;
constexpr int kCityGrow = 26;
constexpr int kTakeBag = 27;
constexpr int kDeath = 41;
constexpr int kSummonDeath = 42;
}

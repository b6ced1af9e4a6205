/*
 * Carries its own copy of a race category as kind 3, so HasObjectId is false and a reader gets the
 * race by casting to this type.
 */
#pragma once

#include "Data/Enums/Enumerations.h"
#include "Popups/Encyclopedia/Params/IEncParam.h"

// A race's share of the map.
class CEncParamRaceCategory : public IEncParam
{
public:
  explicit CEncParamRaceCategory(const LRaceCategory& race) : IEncParam(3), m_race(race) {}
  const CKelmoraID* GetObjectId() const override { return nullptr; }
  const LRaceCategory& GetRace() const { return m_race; }

private:
  LRaceCategory m_race;
};

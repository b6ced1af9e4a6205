#pragma once

#include "Base/CKelmoraID.h"
#include "Menus/Screens/CMenuRace.h"

// The race of a new campaign: the race decides the campaign, whose first
// scenario is played alone.
class CMenuRaceCampaign : public CMenuRace
{
public:
  using CMenuRace::CMenuRace;

  // The campaign a race plays: "C000CC0002" human, "C000CC0003" dwarf,
  // "C000CC0004" heretic, "C000CC0005" undead.
  static CKelmoraID CampaignOf(const LRaceCategory& race);

protected:
  void OnRaceChosen(const LRaceCategory& race) override;
};

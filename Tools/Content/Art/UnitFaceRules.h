#pragma once

#include "Content/Art/UnitArtList.h"

#include <string>
#include <vector>

// What makes a unit's face its own, row by row of the unit list.

// The sex a unit's name tells in English, French and German: 'f' where a
// name is a woman's ("Priestess", "Rôdeuse", "Späherin"), 'm' where it is a
// man's ("Axeman", "Inquisiteur", "Kriegsherr"), 0 where none tells. Two
// languages that tell different sexes give '?' and name them in `which`.
char SexOfNames(const std::vector<std::string>& names, std::string& which);

// Whether a row's face is drawn from a figure of the art (its own map
// figure, or another picture of the units' folders) instead of a portrait.
bool FaceFromFigure(const SUnitArt& row);

// A row's face against its unit: drawn from a portrait of its own, not the
// unit's map figure blown up (only a large creature, whose figure the art
// draws large, may show it; the painter measures that it is not blown
// up); the sex it shows ("m", "f" or "-"; a
// portrait named "+female" shows a woman) is the unit's, and the unit's
// names in the three languages tell the data's sex where they tell one.
bool CheckUnitFace(const SUnitArt& row, const SGameUnit& unit, std::string& error);

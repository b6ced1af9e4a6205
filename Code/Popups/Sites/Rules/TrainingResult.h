#pragma once

#include "Base/Strings/ky_string.h"

class CKelmoraID;
class IKelmoraObjectMap;

// What the box after a training tells about the unit trained: a soldier
// whose rise waits for a building the player lacks names the buildings; a
// unit one point short of its next level is told so; otherwise the gold ran
// out before that point.
struct STrainingResult
{
  const char* titleId;
  ky_string text;
};

STrainingResult TrainingResult(const CKelmoraID& unitId, const CKelmoraID& playerId,
                               const IKelmoraObjectMap* map);

// What a drill yard answers up front, before any gold is asked, for a
// soldier whose next level waits for a building the player lacks: the text
// that names those buildings. Empty for any other unit.
ky_string TrainingBuildingRefusal(const CKelmoraID& unitId, const CKelmoraID& playerId,
                                  const IKelmoraObjectMap* map);

#pragma once

#include "ImgLib/Scene/ElementDisplay.h"

class CCapital;
class CKelLandmark;
class CKelStack;
class CKelVillage;

// The display records of the map objects whose pictures the image tables
// name: cities with their flags, the shields of the stacks inside and the
// objective marks; stacks with their shadows, boats and marks; landmarks.
// Each empties the list first; without the tables nothing is shown.
void ShowCapital(DisplayList& list, const CCapital* capital, const IKelmoraObjectMap* objectMap,
                 const CKelmoraID* viewer);
void ShowVillage(DisplayList& list, const CKelVillage* village, const IKelmoraObjectMap* objectMap,
                 const CKelmoraID* viewer);
void ShowStack(DisplayList& list, const CKelStack* stack, const IKelmoraObjectMap* objectMap,
               const CKelmoraID* viewer);
// The stack's figure alone (leader or boat, shadow, the marks its owner
// sees), inside a fortification too: the visiting stack stands in the gate.
void ShowStackFigure(DisplayList& list, const CKelStack* stack, const IKelmoraObjectMap* objectMap,
                     const CKelmoraID* viewer);
void ShowLandmark(DisplayList& list, const CKelLandmark* landmark, const IKelmoraObjectMap* objectMap,
                  const CKelmoraID* viewer);

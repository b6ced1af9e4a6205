#pragma once

#include "Engine/Map/C2DImage.h"

// The base of every image placed through the isometric engine.
class CIsoImage : public C2DImage
{
};

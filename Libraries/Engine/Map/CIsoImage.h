#pragma once

#include "Engine/C2DImage.h"

// The base of every image placed through the isometric engine.
class CIsoImage : public C2DImage
{
};

#pragma once

#include "Engine/Display/CDIB.h"

// The bitmap behind a DIB surface.
class CDIBSurface : public CDIB
{
};

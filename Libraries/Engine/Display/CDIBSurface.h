#pragma once

#include "Engine/CDIB.h"

// The bitmap behind a DIB surface.
class CDIBSurface : public CDIB
{
};

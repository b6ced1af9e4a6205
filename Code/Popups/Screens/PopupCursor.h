#pragma once

#include "Platform/Os/WinTypes.h"

class CInterface;
class CInterfCursor;

// The cursor of the interface or of its parents; when none has one, the
// arrow of the symbol table becomes the interface's own.
CInterfCursor* FindOwnOrArrowCursor(CInterface& interface, const POINT& point);

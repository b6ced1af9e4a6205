#pragma once

#include "Platform/Com/IUnknown.h"

// True when both interface pointers belong to the same object (or both are
// null), judged by the IUnknown pointers the two answer.
bool IsSameComObject(IUnknown* first, IUnknown* second);

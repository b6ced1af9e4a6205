#pragma once

#include <cstdint>

class CInterfCursor;

// The cursors of the symbol images, made by the image library that the
// interface cannot include: the program installs its maker at start-up.
using SymbolCursorMaker = CInterfCursor* (*)(std::int32_t index);

void SetSymbolCursorMaker(SymbolCursorMaker maker);
// A new cursor of the symbol images, owned by the caller; without a maker,
// or when the maker has none, a 32 by 32 square of colour 255 at (0, 0).
CInterfCursor* CreateSymbolCursor(std::int32_t index);

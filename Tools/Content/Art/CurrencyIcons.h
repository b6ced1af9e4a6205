#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

// The pictures of the five currencies beside their amounts: a gold coin and
// the four mana gems (orange, red, yellow, white), each on a see-through
// ground at the size its dialog gives it. A script names them "RES" (the
// turn report's large ones) or "MAN" (the small ones beside a spell's cost)
// followed by the currency: "RESGOLD", "RESROUGE", "RESJAUNE", "RESORANG",
// "RESBLANC", "MANROUGE" and so on.

// The currency of a picture name: 0 gold, 1 red, 2 yellow, 3 orange,
// 4 white; -1 when the name is no currency picture.
int CurrencyIconKind(const std::string& name);

// Paints the currency's picture over the whole of `p` (its size kept);
// false, leaving `p` alone, when the name is no currency picture.
bool PaintCurrencyIcon(SRgbaPicture& p, const std::string& name);

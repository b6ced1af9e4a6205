#pragma once

#include "Platform/Os/Rect.h"

class CInterface;
class IEncLayout;
class IEncParam;
class IKelmoraObjectMap;

// Page flags, passed from the opener through the popup to the page.
namespace EncFlags
{
// A bag's contents.
constexpr int kBagContents = 0x40;
// The item's price (a merchant's goods).
constexpr int kItemPrice = 2;
// A spell without its casting cost (cast from a wand or scroll).
constexpr int kNoCastingCost = 1;
// A spell's buy cost (a mage's goods).
constexpr int kBuyCost = 4;
}

// The page that fits the parameter, owned by the caller, or null for a
// subject no page shows. A stack inside a city shows the city's page.
IEncLayout* CreateEncLayout(CInterface* host, const RECT& rect, const IEncParam& param,
                            const IKelmoraObjectMap* objectMap, int flags);

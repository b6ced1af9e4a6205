/*
 * Stores a tooltip's text and placement; a rejected value leaves the earlier one, or the default,
 * in place.
 */
#include "Interface/Overlays/CInterfToolTip.h"

CInterfToolTip::CInterfToolTip(const char* text, std::int32_t placement)
{
  SetText(text);
  SetPlacement(placement);
}

void CInterfToolTip::SetText(const char* text)
{
  if (text)
    m_text = text;
}

void CInterfToolTip::SetPlacement(std::int32_t placement)
{
  if (placement < 9)
    m_placement = placement;
}

#include "Base/RectHelpers.h"

bool SubtractRects(ky_vector<RECT>& bands, const RECT& outer, const RECT& inner)
{
  bands.clear();
  bool outerHasHeight = outer.bottom != outer.top;
  bool innerHasWidth = inner.right != inner.left;
  if (inner.left != outer.left && outerHasHeight)
  {
    bands.push_back({outer.left, outer.top, inner.left, outer.bottom});
  }
  if (inner.right != outer.right && outerHasHeight)
  {
    bands.push_back({inner.right, outer.top, outer.right, outer.bottom});
  }
  if (innerHasWidth && inner.top != outer.top)
  {
    bands.push_back({inner.left, outer.top, inner.right, inner.top});
  }
  if (innerHasWidth && inner.bottom != outer.bottom)
  {
    bands.push_back({inner.left, inner.bottom, inner.right, outer.bottom});
  }
  return true;
}

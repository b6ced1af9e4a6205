/*
 * Draws a borrowed clip with the shake offset and tint table of its base.
 */
#include "Strategic/Battle/Images/CBattleImage.h"

#include "Engine/Video/CSmackAnim.h"
#include "Strategic/Battle/Images/BattleDrawing.h"

namespace
{
// A free function, as the base needs the size before m_animation is set.
int WidthOf(CSmackAnim* animation)
{
  return animation ? animation->GetSize().width : 0;
}

int HeightOf(CSmackAnim* animation)
{
  return animation ? animation->GetSize().height : 0;
}
}

CBattleImage::CBattleImage(CSmackAnim* animation, const RECT* clip)
    : C2DBattleImg(WidthOf(animation), HeightOf(animation), clip), m_animation(animation)
{
}

void CBattleImage::Draw(C2DTarget* target, int x, int y)
{
  DrawClipped(target, x, y);
}

void CBattleImage::DrawClipped(C2DTarget* target, int x, int y)
{
  if (target == nullptr || target->clip == nullptr)
    return;
  const POINT shake = GetShakeOffset();
  // The shake moves the picture but not the clip, so a shaken picture is still cut at the same
  // edges.
  BattleDrawing::DrawFrame(m_animation, target, DrawClip(target->clip), POINT{x + shake.x, y + shake.y},
                           GetTintTable());
}

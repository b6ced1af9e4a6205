/*
 * Turns the layers the icon set gives for an item, spell or building into one picture that the
 * caller owns. The three functions differ only in which layers they ask for.
 */
#include "Popups/Encyclopedia/Pages/EncIcons.h"

#include "Base/CKelmoraID.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"

namespace
{
// The layers of an icon stacked into one picture.
ITransImage* EncIconOf(const KelmoraIconImgs::ImageList& layers, int frameKind)
{
  // The picture takes over the layers in the order of the list. An empty list still gives a
  // picture, just without layers, so null means only that the icon set is not loaded.
  auto* picture = new CBorderedImg(frameKind);
  for (ITransImage* layer : layers)
    picture->AddLayer(layer);
  return picture;
}
}

ITransImage* EncItemIcon(const CKelmoraID& itemType)
{
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (!icons)
    return nullptr;
  KelmoraIconImgs::ImageList layers;
  icons->GetItemIcon(layers, itemType);
  return EncIconOf(layers, 0);
}

ITransImage* EncSpellIcon(const CKelmoraID& spell)
{
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (!icons)
    return nullptr;
  KelmoraIconImgs::ImageList layers;
  icons->GetSpellIcon(layers, spell);
  return EncIconOf(layers, 0);
}

ITransImage* EncBuildingIcon(const CKelmoraID& building)
{
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (!icons)
    return nullptr;
  KelmoraIconImgs::ImageList layers;
  icons->GetBuildingIcon(layers, building);
  return EncIconOf(layers, 0);
}

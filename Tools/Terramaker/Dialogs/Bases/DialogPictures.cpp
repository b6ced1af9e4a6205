/*
 * Finds, steps through and shows the pictures that property dialogs offer. The list functions read
 * names from the image tables, and IndexOfPicture and StepPicture move within such a list.
 * ShowPictureIn turns a name into a picture with MakeMapPicture and hands it to FitPicture, which
 * uses OpaqueBounds to centre the visible part.
 */
#include "Terramaker/Dialogs/Bases/DialogPictures.h"

#include "Data/Enums/Enumerations.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ImageStore.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Sets/CShrunkImg.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Tables/BagImg.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/LiberationImg.h"
#include "ImgLib/Tables/RuinImg.h"
#include "ImgLib/Tables/SiteImg.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/InterfUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace terramaker
{
int IndexOfPicture(const std::vector<std::string>& names, const char* name, bool* found)
{
  int index = -1;
  // The loop does not stop at a match, so the last of several equal names wins. A null name skips
  // the loop and counts as not found.
  for (std::size_t at = 0; name && at < names.size(); ++at)
    if (std::strncmp(names[at].c_str(), name, 8) == 0)
      index = static_cast<int>(at);
  if (found)
    *found = index >= 0;
  // 0 stands both for the first entry and for no match; only found tells them apart.
  return index < 0 ? 0 : index;
}

// With 3 entries, forward from 2 gives 0 and back from 0 gives 2. An empty list gives 0, which is
// then no valid index.
int StepPicture(int index, int count, bool forward)
{
  if (count <= 0)
    return 0;
  if (forward)
    return index + 1 >= count ? 0 : index + 1;
  return index <= 0 ? count - 1 : index - 1;
}

ITransImage* MakeMapPicture(const char* name)
{
  if (name == nullptr || *name == 0)
    return nullptr;
  if (SmartPtr<KelmoraIso> iso = KelmoraIso::Get())
    if (ImageStore* store = iso->GetImageStore())
    {
      // An empty proxy means the map's store lacks the name, and the search goes on to the
      // symbols.
      const CImageProxy image = store->GetImage(name);
      if (!image.IsEmpty())
        return new CImageRleProxy(image);
    }
  // The liberation pictures of a village are symbols, as the game shows them.
  if (SmartPtr<KelSymbols> symbols = KelSymbols::Get())
    if (ITransImage* symbol = symbols->GetImage(name))
      return symbol;
  // The interface answers every name, one it lacks with a stand-in box, so
  // it is asked last.
  std::unique_ptr<ITransImage> interf(GetInterfImage(name));
  // An invalid picture is deleted by the unique_ptr; a valid one is released to the caller.
  return interf && interf->IsValid() ? interf.release() : nullptr;
}

RECT OpaqueBounds(ITransImage& picture)
{
  // The picture drawn once on a ground of 0 and once on 255: the pixels the
  // two agree on.
  const int width = picture.GetWidth();
  const int height = picture.GetHeight();
  if (width <= 0 || height <= 0)
    return RECT{0, 0, 0, 0};
  // One byte for each pixel, in rows of exactly the picture's width, which the index y * width + x
  // below relies on.
  const ITransImage::STarget whole{width, height};
  std::vector<std::uint8_t> onBlack(static_cast<std::size_t>(width) * height, 0);
  std::vector<std::uint8_t> onWhite(onBlack.size(), 255);
  picture.DrawToBits(onBlack.data(), whole, POINT{0, 0}, nullptr);
  picture.DrawToBits(onWhite.data(), whole, POINT{0, 0}, nullptr);
  // Starts inside out, so the first opaque pixel sets all four sides. Right and bottom lie one
  // past the last pixel: a single one at (3, 5) gives {3, 5, 4, 6}.
  RECT bounds{width, height, 0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
    {
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      // A hole leaves the two grounds, 0 and 255, which differ; a pixel the picture paints itself
      // comes out the same on both.
      if (onBlack[at] == onWhite[at])
        bounds = RECT{std::min<decltype(bounds.left)>(bounds.left, x),
                      std::min<decltype(bounds.top)>(bounds.top, y),
                      std::max<decltype(bounds.right)>(bounds.right, x + 1),
                      std::max<decltype(bounds.bottom)>(bounds.bottom, y + 1)};
    }
  // Still inside out when no pixel was opaque, which is answered as an empty rectangle.
  return bounds.right > bounds.left ? bounds : RECT{0, 0, 0, 0};
}

// For a 100 by 100 control and a 200 by 200 picture whose opaque part is {0, 0, 200, 100}, the
// scale is 0.5, the shown picture 100 by 100, the offset (0, 25) and the answer {0, 25, 100, 75}.
RECT FitPicture(CPictureInterf& control, ITransImage* picture)
{
  control.SetImageOffset(POINT{0, 0});
  const int wholeWidth = picture != nullptr ? picture->GetWidth() : 0;
  const int wholeHeight = picture != nullptr ? picture->GetHeight() : 0;
  // Without a size there is nothing to centre, and the divisions by the whole width below would
  // fail.
  if (wholeWidth <= 0 || wholeHeight <= 0)
  {
    control.SetImage(picture);
    return RECT{0, 0, 0, 0};
  }
  const RECT& area = control.GetRect();
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  RECT body = OpaqueBounds(*picture);
  // A picture of holes only is fitted by its whole area, which also keeps the divisors of the
  // scale above zero.
  if (body.right <= body.left)
    body = RECT{0, 0, wholeWidth, wholeHeight};
  // The cap of 1.0 keeps small pictures at their own size; the tighter of the two directions
  // decides for larger ones.
  const double scale = std::min({1.0, static_cast<double>(width) / (body.right - body.left),
                                 static_cast<double>(height) / (body.bottom - body.top)});
  ITransImage* shown = picture;
  if (scale < 1.0)
    shown = new CShrunkImg(picture, std::max(1, static_cast<int>(wholeWidth * scale)),
                           std::max(1, static_cast<int>(wholeHeight * scale)));
  control.SetImage(shown);
  // Measured from the picture shown, because cutting to whole pixels and the minimum of 1 can make
  // it differ from scale.
  const double drawn = static_cast<double>(shown->GetWidth()) / wholeWidth;
  // The middle of the opaque part, (left + right) / 2 scaled, is laid on the middle of the
  // control, so the offset may be negative.
  const POINT offset{width / 2 - static_cast<int>((body.left + body.right) * drawn / 2),
                     height / 2 - static_cast<int>((body.top + body.bottom) * drawn / 2)};
  control.SetImageOffset(offset);
  return RECT{offset.x + static_cast<int>(body.left * drawn), offset.y + static_cast<int>(body.top * drawn),
              offset.x + static_cast<int>(body.right * drawn),
              offset.y + static_cast<int>(body.bottom * drawn)};
}

void ShowPictureIn(CDialogInterf* dialog, const char* control, const char* name, CEraseBgHandler* erase)
{
  // Owned from the start, so the painter is deleted when the control is missing. A null painter
  // leaves the control's present one in place.
  std::unique_ptr<CEraseBgHandler> painter(erase);
  auto* picture = FindControlAs<CPictureInterf>(dialog, control);
  if (picture == nullptr)
    return;
  if (painter)
    picture->SetEraseBgHandler(painter.release());
  FitPicture(*picture, MakeMapPicture(name));
  picture->Invalidate();
}

std::vector<std::string> BagPictureNames()
{
  std::vector<std::string> names;
  if (SmartPtr<ImgData> data = ImgData::Get())
    for (int index = 0; index < data->GetBags().GetCount(); ++index)
      names.emplace_back(data->GetBags().GetName(index) ? data->GetBags().GetName(index) : "");
  return names;
}

std::vector<std::string> LiberationPictureNames()
{
  std::vector<std::string> names;
  if (SmartPtr<ImgData> data = ImgData::Get())
    for (int index = 0; index < data->GetLiberations().GetCount(); ++index)
      names.emplace_back(data->GetLiberations().GetName(index) ? data->GetLiberations().GetName(index) : "");
  return names;
}

std::vector<std::pair<std::string, std::string>> RuinPictureNames()
{
  std::vector<std::pair<std::string, std::string>> names;
  // Missing entries are left out here, so places in the list can differ from indexes in the table.
  if (SmartPtr<ImgData> data = ImgData::Get())
    for (int index = 0; index < data->GetRuins().GetCount(); ++index)
      if (const RuinImg::Entry* entry = data->GetRuins().GetEntry(index))
        names.emplace_back(entry->first.c_str(), entry->second.c_str());
  return names;
}

std::vector<std::string> SitePictureNames(int kind)
{
  // The order fixes the meaning of kind, 0 to 3, and has to stay in step with the range check
  // below.
  const LSiteCategory* categories[] = {&LSiteCategory::L_MERCHANT, &LSiteCategory::L_MAGE_TOWER,
                                       &LSiteCategory::L_MERCENARIES, &LSiteCategory::L_TRAINER};
  std::vector<std::string> names;
  SmartPtr<ImgData> data = ImgData::Get();
  if (!data || kind < 0 || kind > 3)
    return names;
  for (int index = 0; index < data->GetSites().GetCount(); ++index)
    if (const SiteImg::Entry* entry = data->GetSites().GetEntry(index))
      if (entry->first == *categories[kind])
        names.emplace_back(entry->second.c_str());
  return names;
}
}

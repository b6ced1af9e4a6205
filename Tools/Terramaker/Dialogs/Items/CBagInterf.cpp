/*
 * Adds a choice of picture to the item lists of CInventoryInterf for one bag on the map. The
 * constructor looks the bag's current image up in the list from BagPictureNames, and the up and
 * down buttons then step m_picture through that list. ApplyPicture carries each step to the
 * dialog, the bag and the map. The bag itself is found by its id at each use, so no pointer to it
 * is kept.
 */
#include "Terramaker/Dialogs/Items/CBagInterf.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Terramaker/Dialogs/Bases/DialogPictures.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Visitors/Map/CVisitorChangeBagImage.h"

namespace terramaker
{
namespace
{
constexpr const char* kBagDlg = "DLG_BAGS";
constexpr const char* kBagDefaultPicture = "GITN0028";
}

CBagInterf::CBagInterf(IDialogHost* host, const CKelmoraID& bagId)
    : CInventoryInterf(host), m_bagId(bagId), m_pictures(BagPictureNames())
{
  CDialogInterf* dialog = GetDialog();
  dialog->DeleteControl("IMG_ERASER");
  const CKelBag* bag = FindBag();
  bool found = false;
  m_picture = IndexOfPicture(m_pictures, bag ? bag->GetImage() : nullptr, &found);
  auto eraser = new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground);
  // An image outside the list gives no index to step from, so the default picture is shown and
  // both buttons go.
  if (!found)
  {
    ShowPictureIn(dialog, "IMG_BAG", kBagDefaultPicture, eraser);
    dialog->DeleteControl("BTN_UP");
    dialog->DeleteControl("BTN_DOWN");
    return;
  }
  // These controls survive the first activation because HideBagControls is overridden to do
  // nothing here.
  ShowPictureIn(dialog, "IMG_BAG", m_pictures[static_cast<std::size_t>(m_picture)].c_str(), eraser);
  BindButton(dialog, "BTN_UP", kBagDlg, new CButtonIntHandlerTempl<CBagInterf>(this, &CBagInterf::OnUp));
  BindButton(dialog, "BTN_DOWN", kBagDlg, new CButtonIntHandlerTempl<CBagInterf>(this, &CBagInterf::OnDown));
}

CKelBag* CBagInterf::FindBag() const
{
  return FindObjectAs<CKelBag>(GetObjectMap(), &m_bagId);
}

CKelInventory* CBagInterf::GetInventory()
{
  CKelBag* bag = FindBag();
  return bag ? bag->GetInventory() : nullptr;
}

void CBagInterf::SetModified()
{
  if (GetHost())
    GetHost()->SetModified();
}

void CBagInterf::Close()
{
  if (GetHost())
    GetHost()->CloseDialog();
}

// Relies on m_picture being a valid index, which holds because the buttons that lead here exist
// only when the bag's image was found in the list. The host hears of the change only if
// ApplyChangeBagImage returns true.
void CBagInterf::ApplyPicture()
{
  const std::string& name = m_pictures[static_cast<std::size_t>(m_picture)];
  ShowPictureIn(GetDialog(), "IMG_BAG", name.c_str(), nullptr);
  if (ApplyChangeBagImage(m_bagId, name.c_str(), GetObjectMap(), 1) && GetHost())
  {
    GetHost()->SetModified();
    GetHost()->ShowObject(m_bagId);
  }
}

void CBagInterf::OnUp()
{
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), false);
  ApplyPicture();
}

void CBagInterf::OnDown()
{
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), true);
  ApplyPicture();
}
}

/*
 * Edits a city of the scenario map, storing its parts in two ways. The owner and the tier go into
 * the scenario as soon as their spin button is turned; the name, liberation text and picture stay
 * in the dialog until OK, which writes only those that differ. The picture is held as an index
 * into a list of names and the owner as an index into a player list built by the constructor. Two
 * changes are stopped with a message: the owner while the city has a stack, and a tier too small
 * for the garrison.
 */
#include "Terramaker/Dialogs/Fortifications/CCityInterf.h"

#include "Data/World/CTurnNumber.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CSpinButtonIntHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageOwner.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageSize.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Bases/DialogMessages.h"
#include "Terramaker/Dialogs/Bases/DialogPictures.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Visitors/Cities/CVisitorChangeFortificationInfo.h"
#include "Terramaker/Visitors/Cities/CVisitorChangeLiberation.h"

#include <cstring>
#include <string>

namespace terramaker
{
namespace
{
constexpr const char* kCityDlg = "DLG_CITY";

// Gives an empty string for a missing control or a null text, so OnOk can compare the result
// without further checks.
std::string CityEditText(CDialogInterf* dialog, const char* name)
{
  const auto* edit = dynamic_cast<CEditBoxInterf*>(dialog->FindControl(name));
  return edit && edit->GetText() ? edit->GetText() : "";
}

void CityFillEdit(CDialogInterf* dialog, const char* name, const char* text)
{
  if (auto* edit = dynamic_cast<CEditBoxInterf*>(dialog->FindControl(name)))
  {
    // City names and texts may be null here; they are shown as empty.
    edit->SetText(text ? text : "");
    edit->Invalidate();
  }
}
}

CCityInterf::CCityInterf(IDialogHost* host, const CKelmoraID& cityId)
    : CFortificationInterf(kCityDlg, host, cityId), m_pictures(LiberationPictureNames())
{
  CDialogInterf* dialog = GetDialog();
  const CKelVillage* city = FindCity();
  BindEditBox(dialog, "EDIT_CITY_NAME", kCityDlg, 2, kNameLimit);
  BindEditBox(dialog, "EDIT_TEXT_GOOD", kCityDlg, 2, kTextLimit);
  BindButton(dialog, "BTN_OK", kCityDlg, new CButtonIntHandlerTempl<CCityInterf>(this, &CCityInterf::OnOk),
             kEnterKey);
  BindButton(dialog, "BTN_IMG_DOWN", kCityDlg,
             new CButtonIntHandlerTempl<CCityInterf>(this, &CCityInterf::OnPictureDown));
  BindButton(dialog, "BTN_IMG_UP", kCityDlg,
             new CButtonIntHandlerTempl<CCityInterf>(this, &CCityInterf::OnPictureUp));
  BindButton(dialog, "BTN_REINF", kCityDlg,
             new CButtonIntHandlerTempl<CCityInterf>(this, &CCityInterf::OnReinforcement));
  // The index has to be set before ShowPicture, which draws whatever m_picture points at.
  m_picture = IndexOfPicture(m_pictures, city ? city->GetLibImage() : nullptr);
  ShowPicture();
  CityFillEdit(dialog, "EDIT_CITY_NAME", city ? city->GetName() : "");
  CityFillEdit(dialog, "EDIT_TEXT_GOOD", city ? city->GetLibText() : "");
  // Makes a new handler on each call, once for the id text here and as needed for the captions.
  auto eraser = [this]
  { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); };
  char idText[16] = {};
  SetControlText(dialog, "TXT_ID", cityId.ToString(idText), eraser());
  ShowCaptions(dialog,
               {{"TXT_CAP_NAME", "X120TA0065"},
                {"TXT_CAP_TEXT", "X120TA0066"},
                {"TXT_CAP_PICTURE", "X120TA0090"},
                {"TXT_CAP_OWNER", "X120TA0067"},
                {"TXT_CAP_SIZE", "X120TA0068"}},
               eraser);
  // Must come before GetTexts and IndexOf, which read the list. OnOwner turns a spin index back
  // into a player with GetAt, so the options have to keep the order of this list.
  m_owners.Build(GetObjectMap());
  std::vector<std::string> owners;
  m_owners.GetTexts(GetObjectMap(), InterfText(CKelmoraID("X005TA0010")), &owners);
  if (CSpinButtonInterf* spin =
          BindSpinButton(dialog, "SPIN_OWNER", kCityDlg,
                         new CSpinButtonIntHandlerTempl<CCityInterf>(this, &CCityInterf::OnOwner)))
  {
    spin->SetOptions(owners);
    spin->SetSelected(m_owners.IndexOf(city ? city->GetOwnerId() : nullptr));
  }
  if (CSpinButtonInterf* spin =
          BindSpinButton(dialog, "SPIN_CURRENT", kCityDlg,
                         new CSpinButtonIntHandlerTempl<CCityInterf>(this, &CCityInterf::OnTier)))
  {
    spin->SetNumberOptions({1, 2, 3, 4, 5});
    // Options count from 0 and tiers from 1: a city of size 3 selects index 2, which shows 3.
    // Without a city the first option is selected.
    spin->SetSelected(city ? city->GetVillageSize() - 1 : 0);
  }
}

CCityInterf::~CCityInterf() = default;

CKelVillage* CCityInterf::FindCity() const
{
  // Null when the fortification is missing or is not a village, such as a capital.
  return dynamic_cast<CKelVillage*>(FindFortification());
}

void CCityInterf::ShowPicture()
{
  ShowPictureIn(GetDialog(), "IMG_LIBERATION",
                m_picture < static_cast<int>(m_pictures.size())
                    ? m_pictures[static_cast<std::size_t>(m_picture)].c_str()
                    : "",
                new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
}

void CCityInterf::OnPictureDown()
{
  // Only the index moves here; the city itself gets the new picture in OnOk.
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), true);
  ShowPicture();
  SetModified();
}

void CCityInterf::OnPictureUp()
{
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), false);
  ShowPicture();
  SetModified();
}

int CCityInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  const CKelVillage* city = FindCity();
  CInterface* spin = GetDialog()->FindControl("SPIN_OWNER");
  // Caught on the press, before the base class can pass it to the spin button, so OnOwner is not
  // reached and the owner stays. With a task already running the press takes the normal way.
  if (message == WM_LBUTTONDOWN && spin && spin->HitTest(point) && city && city->GetStackId() &&
      city->GetStackId()->IsValid() && GetTaskManager()->PeekTask() == nullptr)
  {
    TellInDialog(this, "X005TA0637");
    return 1;
  }
  return CFortificationInterf::OnMouseButton(message, point);
}

void CCityInterf::OnOwner(CSpinButtonInterf* spin)
{
  // The spin index is also the index in m_owners, since the options were made from that list.
  ApplyChangeVillageOwner(GetFortificationId(), m_owners.GetAt(spin->GetSelected()), GetObjectMap(), 1);
  SetModified();
}

void CCityInterf::OnTier(CSpinButtonInterf* spin)
{
  const int tier = spin->GetSelected() + 1;
  const CKelVillage* city = FindCity();
  const CKelUnitGroup* garrison = city ? city->GetGroup() : nullptr;
  // Units in the garrison, counted as total less free capacity: a capacity of 6 with 2 free gives
  // 4, so tier 3 is refused and tier 4 accepted. Without a garrison it is 0 and no tier is
  // refused.
  const int occupied =
      garrison ? garrison->GetCapacity(GetObjectMap()) - garrison->GetFreeCapacity(GetObjectMap()) : 0;
  if (occupied > tier)
  {
    // The spin has already moved, so it is put back. Index "tier" is one above the refused choice:
    // stepping from 3 to 2 gives tier 2, and index 2 shows 3 again.
    spin->SetSelected(tier);
    spin->Invalidate();
    TellInDialog(this, "X005TA0616");
    return;
  }
  // The city's own growth turn is passed along with the tier, so that a change of size keeps it.
  ApplyChangeVillageSize(GetFortificationId(), tier, city ? *city->GetGrowthTurn() : CTurnNumber(),
                         GetObjectMap(), 1);
  SetModified();
}

void CCityInterf::OnOk()
{
  CDialogInterf* dialog = GetDialog();
  const CKelVillage* city = FindCity();
  if (city == nullptr)
    return;
  const std::string name = CityEditText(dialog, "EDIT_CITY_NAME");
  const std::string text = CityEditText(dialog, "EDIT_TEXT_GOOD");
  bool changed = false;
  if (name != (city->GetName() ? city->GetName() : ""))
  {
    if (!ApplyChangeFortificationInfo(GetFortificationId(), name.c_str(), "", GetObjectMap(), 1))
      return;
    changed = true;
  }
  const std::string picture =
      m_picture < static_cast<int>(m_pictures.size()) ? m_pictures[static_cast<std::size_t>(m_picture)] : "";
  // Text and picture are stored by one call, so a change in either sends both. Picture names are
  // compared over at most eight characters; names that agree that far count as the same.
  if (text != (city->GetLibText() ? city->GetLibText() : "") ||
      std::strncmp(picture.c_str(), city->GetLibImage() ? city->GetLibImage() : "", 8) != 0)
  {
    // If the store fails, the dialog stays open with its contents.
    if (!ApplyChangeLiberation(GetFortificationId(), text.c_str(), picture.c_str(), GetObjectMap(), 1))
      return;
    changed = true;
  }
  if (changed)
    SetModified();
  ShowAndClose();
}
}

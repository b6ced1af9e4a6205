/*
 * Looks up the taken village on the phase's map and fills the popup with its framed picture and
 * its text. All of this happens in the constructor; the base class handles the confirmation.
 */
#include "Popups/Events/CCaptureCityInterf.h"

#include "Client/Session/CPhase.h"
#include "Engine/Images/CImageRleProxy.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"

#include <string>

namespace
{
constexpr const char* kDialog = "DLG_CAPTURE_CITY";
// The frame of a portrait.
constexpr int kPortraitFrame = 2;
}

CCaptureCityInterf::CCaptureCityInterf(const CKelmoraID& villageId, ITask* openingTask, CPhase* phase,
                                       CButtonIntHandler* onConfirm)
    : CEventPopup(kDialog, openingTask, phase, onConfirm, Handler::kOnce)
{
  const CKelVillage* village =
      phase != nullptr ? FindObjectAs<CKelVillage>(phase->GetObjectMap(), &villageId) : nullptr;
  // The base constructor has already bound the button, so a popup without its village can still be
  // confirmed and only lacks its contents.
  if (village == nullptr)
  {
    return;
  }
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  ITransImage* picture = symbols ? symbols->GetVillageImage(*village) : nullptr;
  SetControlImage(GetDialog(), "IMG_FACE",
                  picture != nullptr ? CBorderedImg::Create(kPortraitFrame, picture) : nullptr, NewEraser());
  // The village's name heads what the scenario has it say when taken.
  const std::string message = std::string(village->GetName() != nullptr ? village->GetName() : "") + "\n" +
                              (village->GetLibText() != nullptr ? village->GetLibText() : "");
  // The line break is added in either case: a missing name leaves an empty first line, a missing
  // text leaves the name alone.
  SetControlText(GetDialog(), "TXT_MESSAGE", message.c_str(), NewEraser());
}

/*
 * Fills popup controls looked up by name and type. Painters and images handed in are held by a
 * unique_ptr until a matching control takes them, so the caller gives up ownership even when the
 * control is missing. A missing control is no error here: the function returns null and the caller
 * decides.
 */
#include "Popups/Screens/PopupControls.h"

#include "Engine/Images/ITransImage.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CScrollTextInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Sound/KelSound.h"

#include <memory>

CTextBoxInterf* SetControlText(CDialogInterf* dialog, const char* name, const char* text,
                               CEraseBgHandler* erase)
{
  std::unique_ptr<CEraseBgHandler> painter(erase);
  auto* box = FindControlAs<CTextBoxInterf>(dialog, name);
  if (box == nullptr)
  {
    return nullptr;
  }
  if (SmartPtr<CKelFonts> fonts = CKelFonts::Get())
  {
    box->SetFont(fonts->GetNormal());
  }
  // A null painter leaves the one the box already has in place.
  if (painter)
  {
    box->SetEraseBgHandler(painter.release());
  }
  box->SetText(text != nullptr ? text : "");
  return box;
}

CPictureInterf* SetControlImage(CDialogInterf* dialog, const char* name, ITransImage* image,
                                CEraseBgHandler* erase)
{
  std::unique_ptr<ITransImage> owned(image);
  // The painter is owned by SetControlEraser from here on, so only the image needs guarding in
  // this function.
  CPictureInterf* picture = SetControlEraser(dialog, name, erase);
  if (picture != nullptr)
  {
    // A null image is passed on as well, unlike a null painter, which is skipped.
    picture->SetImage(owned.release());
  }
  return picture;
}

CPictureInterf* SetControlEraser(CDialogInterf* dialog, const char* name, CEraseBgHandler* erase)
{
  std::unique_ptr<CEraseBgHandler> painter(erase);
  auto* picture = FindControlAs<CPictureInterf>(dialog, name);
  if (picture != nullptr && painter)
  {
    picture->SetEraseBgHandler(painter.release());
  }
  return picture;
}

CScrollTextInterf* ReplaceByScrollText(CDialogInterf* dialog, const char* textName, const char* upName,
                                       const char* downName, const char* text, CEraseBgHandler* erase)
{
  std::unique_ptr<CEraseBgHandler> painter(erase);
  auto* box = FindControlAs<CTextBoxInterf>(dialog, textName);
  if (box == nullptr)
  {
    return nullptr;
  }
  auto* scroll = new CScrollTextInterf(dialog, box->GetRect());
  scroll->SetTextColor(box->GetColor());
  scroll->SetBgColor(box->GetBgColor());
  if (SmartPtr<CKelFonts> fonts = CKelFonts::Get())
  {
    scroll->SetFont(fonts->GetNormal());
  }
  scroll->SetEraseBgHandler(painter.release());
  // Only now may the old box go, since its rectangle and colours were read above. The pointer to
  // it is dead from here on.
  dialog->DeleteControl(textName);
  dialog->AddChild(scroll);
  const struct
  {
    const char* name;
    std::int32_t kind;
  } buttons[] = {{upName, CScrollTextInterf::kLineUp}, {downName, CScrollTextInterf::kLineDown}};
  for (const auto& button : buttons)
  {
    // The typed lookup comes before TakeControl so that the static_cast below holds. A button that
    // is missing or of another class stays as it is, and the text is left without a button for
    // that direction.
    if (FindControlAs<CButtonInterf>(dialog, button.name) != nullptr)
    {
      scroll->AttachScrollButton(static_cast<CButtonInterf*>(dialog->TakeControl(button.name)), button.kind);
    }
  }
  scroll->SetText(text != nullptr ? text : "");
  return scroll;
}

void PlayPopupSound(SoundEffect effect)
{
  if (SmartPtr<KelSound> sound = KelSound::Get())
  {
    sound->PlaySound(effect, nullptr);
  }
}

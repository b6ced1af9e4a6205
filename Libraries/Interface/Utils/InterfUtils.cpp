/*
 * Keeps one shared record of the current dialog scripts, the error output and the grey remap
 * table, and builds dialogs, images, tooltips and backgrounds with it. InitInterfUtils has to come
 * first, because CreateDialogInterf and GetInterfImage return null while no manager is set. Failed
 * dialogs and missing tooltip texts go to ReportInterfError, which stays silent until
 * SetInterfErrorOutput has given a sink or turned messages on. The manager and the sink are held
 * as plain pointers and not deleted here, so they must outlive their use.
 */
#include "Interface/Utils/InterfUtils.h"

#include "Base/CKelmoraID.h"
#include "Base/CLogFile.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Palette/PaletteFunctions.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CInterfToolTip.h"
#include "Interface/Texts/InterfText.h"
#include "Platform/Os/MessageBox.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
struct SUtilState
{
  CAutoDialog* manager = nullptr;
  CLogFile* sink = nullptr;
  bool showMessages = false;
  std::uint8_t greyRemap[256] = {};
};

// The record is built on the first call, so it is ready even for code that runs during static
// initialisation.
SUtilState& State()
{
  static SUtilState state;
  return state;
}

// The interface and its descendants, children before their parent.
void CollectTree(CInterface* interface, std::vector<CInterface*>& out)
{
  for (std::int32_t i = 0; i < interface->GetChildCount(); ++i)
    if (CInterface* child = interface->GetChild(i))
      CollectTree(child, out);
  out.push_back(interface);
}
}

void InitInterfUtils(CAutoDialog* manager, const std::uint8_t* palette)
{
  SUtilState& state = State();
  state.manager = manager;
  // Without a palette the new manager still takes effect, but the remap table keeps its former
  // content, all zeros at first.
  if (!palette)
    return;
  std::uint8_t grey[1024];
  BuildGreyPalette(grey, palette);
  BuildRemapTable(state.greyRemap, palette, grey);
}

bool SetInterfErrorOutput(bool showMessages, CLogFile* sink)
{
  State().showMessages = showMessages;
  State().sink = sink;
  return true;
}

void ReportInterfError(const char* text)
{
  if (!text)
    return;
  // The sink comes first, so the text is written before the box waits for the user.
  if (State().sink)
    State().sink->WriteLine(text);
  if (State().showMessages)
    MessageBox(InterfWindow(), text, "Error", MB_OK);
}

CAutoDialog* GetInterfAutoDialog()
{
  return State().manager;
}

HWND InterfWindow()
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  return shell ? shell->GetWindow() : nullptr;
}

CDialogInterf* CreateDialogInterf(CInterface* parent, const char* name, bool centre, const POINT& offset,
                                  const SIZE& size, std::int32_t index)
{
  CAutoDialog* manager = State().manager;
  CDialogInterf* dialog = manager ? manager->Create(parent, name, InterfWindow(), true) : nullptr;
  if (!dialog)
  {
    ReportInterfError((std::string("Can't create dialog ") + (name ? name : "")).c_str());
    return nullptr;
  }
  const RECT& rect = dialog->GetRect();
  // A size counts only when both parts are non-zero; 300 by 0 falls back to the dialog's own width
  // and height.
  const long width = size.cx != 0 && size.cy != 0 ? size.cx : rect.right - rect.left;
  const long height = size.cx != 0 && size.cy != 0 ? size.cy : rect.bottom - rect.top;
  POINT at{0, 0};
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  // On an 800 by 600 screen a 300 by 200 dialog is centred at (250, 200), and an offset of (10,
  // -20) makes that (260, 180). Without a display only the offset is left.
  if (centre && display)
  {
    const IDisplay::SSize* screen = display->GetSize();
    at.x = (screen->width - width) / 2;
    at.y = (screen->height - height) / 2;
  }
  at.x += offset.x;
  at.y += offset.y;
  // A sum of (0, 0) makes no move, so an uncentred dialog without an offset stays where the
  // manager created it.
  if (at.x != 0 || at.y != 0)
    dialog->MoveTo(at);
  if (parent)
  {
    if (index >= 0)
      parent->AddChildWithIndex(index, dialog);
    else
      parent->AddChild(dialog);
  }
  // Done after the dialog is complete, since the whole tree below it is searched for tooltips.
  TranslateToolTips(dialog);
  return dialog;
}

ITransImage* GetInterfImage(const char* name)
{
  return State().manager ? State().manager->LoadImage(name, "KELMORA") : nullptr;
}

const std::uint8_t* GetGreyRemapTable()
{
  return State().greyRemap;
}

void TranslateToolTips(CInterface* interface)
{
  if (!interface)
    return;
  std::vector<CInterface*> all;
  CollectTree(interface, all);
  for (CInterface* each : all)
  {
    CInterfToolTip* toolTip = each->GetToolTip();
    if (!toolTip)
      continue;
    const std::string text = toolTip->GetText();
    // Other texts are taken as already readable and left alone, so a tree can be passed again
    // after its tooltips were translated.
    if (text.size() != 10 || !IsValidIdText(text.c_str()))
      continue;
    const char* found = InterfText(CKelmoraID(text.c_str()));
    // A missing or empty text is reported and the tooltip goes on showing its identifier.
    if (!found || !*found)
      ReportInterfError(("InterfUtils: Error tooltip not found '" + text + "'").c_str());
    else
      toolTip->SetText(found);
  }
}

void DrawDialogBackground(IDisplay* display, const POINT& offset, const RECT& rect, CDialogInterf* dialog)
{
  if (dialog)
    dialog->DrawBackground(display, offset, rect);
}

void CopyBackgroundRect(IDisplay* display, const POINT& offset, const RECT& rect, IDisplay* snapshot)
{
  if (!display || !snapshot)
    return;
  CDisplayLock to;
  CDisplayLock from;
  if (!to.Lock(display) || !from.Lock(snapshot))
    return;
  // The rectangle is in snapshot coordinates and the offset moves only the destination. With left
  // 10, width 100 and offset -30 the copy would start at display column -20; clipping drops 20
  // columns on both sides, leaving source 30, destination 0 and width 80.
  int sourceX = rect.left;
  int sourceY = rect.top;
  int destX = rect.left + offset.x;
  int destY = rect.top + offset.y;
  int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  const IDisplay::SSize* source = snapshot->GetSize();
  const IDisplay::SSize* dest = display->GetSize();
  // Clipped against the display, then, with the roles turned, against the
  // snapshot.
  if (!ClipBlitRect(sourceX, sourceY, destX, destY, width, height, RECT{0, 0, dest->width, dest->height}) ||
      !ClipBlitRect(destX, destY, sourceX, sourceY, width, height, RECT{0, 0, source->width, source->height}))
    return;
  BlitSurface(to.GetPixels(), display->GetPitch(), destX, destY, from.GetPixels(), snapshot->GetPitch(),
              sourceX, sourceY, width, height);
}

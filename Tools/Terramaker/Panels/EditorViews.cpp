/*
 * Makes, retires and swaps the editing screens. A switch first hides the old view and hands it to
 * the delete-later list, then builds and shows its successor, so the old object can still exist
 * while the new one is constructed.
 */
#include "Terramaker/Panels/EditorViews.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"

#include "Terramaker/Panels/CInfoInterf.h"
#include "Terramaker/Panels/CMapInterf.h"
#include "Terramaker/Panels/CObjectInterf.h"

namespace terramaker
{
std::unique_ptr<CIsoView> MakeEditorView(IMapViewHost& host, EditorPanel panel)
{
  switch (panel)
  {
  case EditorPanel::kInfo:
    return std::make_unique<CInfoInterf>(host);
  case EditorPanel::kMap:
    return std::make_unique<CMapInterf>(host);
  case EditorPanel::kObjects:
    break;
  }
  // Reached through the break of kObjects, and also by a value outside the enum.
  return std::make_unique<CObjectInterf>(host);
}

void RetireEditorView(std::unique_ptr<CIsoView> view)
{
  if (!view)
  {
    return;
  }
  if (CInterfManager* interfaces = CInterfManager::Find())
  {
    interfaces->HideInterface(view.get());
  }
  // Must precede release(), after which the pointer is empty.
  view->LeaveGridToNextView();
  DeleteLater(view.release());
}

void SwitchEditorView(std::unique_ptr<CIsoView>& shown, IMapViewHost& host, EditorPanel panel)
{
  // The move leaves the caller's pointer null until the new view is assigned.
  RetireEditorView(std::move(shown));
  shown = MakeEditorView(host, panel);
  if (CInterfManager* interfaces = CInterfManager::Find())
  {
    interfaces->ShowInterface(shown.get());
  }
}
}

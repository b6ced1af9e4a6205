#include "Terramaker/Panels/EditorViews.h"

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
  return std::make_unique<CObjectInterf>(host);
}
}

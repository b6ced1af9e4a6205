/*
 * Links script names to the indexed children of the base class and paints a background beneath
 * them. AddNamedChild records the index a control receives, and lookups go from name to index to
 * child. This relies on indexes staying put, so a removed control leaves an empty slot instead of
 * shifting those after it.
 */
#include "Interface/Dialogs/CDialogInterf.h"

#include "Base/RectHelpers.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Dialogs/CDialogInst.h"
#include "Interface/Dialogs/ScriptText.h"

// The name is copied because CAutoDialog::Create may delete the instance as soon as the dialog is
// built. A null instance gives an empty name.
CDialogInterf::CDialogInterf(CDialogInst* instance, CInterface* parent, const RECT& rect)
    : CInterface(parent, rect), m_name(instance ? instance->GetName() : "")
{
}

CDialogInterf::~CDialogInterf() = default;

CInterface* CDialogInterf::GetChild(const std::int32_t& index)
{
  return CInterface::GetChild(index);
}

void CDialogInterf::AddChild(CInterface* child)
{
  CInterface::AddChild(child);
}

void CDialogInterf::AddChildWithIndex(std::int32_t& result, CInterface* child)
{
  CInterface::AddChildWithIndex(result, child);
}

void CDialogInterf::DeleteChild(const std::int32_t& index)
{
  CInterface::DeleteChild(index);
}

std::map<std::string, std::int32_t>::iterator CDialogInterf::FindName(const char* name)
{
  // The map is ordered by case, so a search that ignores case has to walk it; a null name is
  // treated as empty.
  for (auto it = m_controls.begin(); it != m_controls.end(); ++it)
    if (EqualsNoCase(it->first, name ? name : ""))
      return it;
  return m_controls.end();
}

CInterface* CDialogInterf::FindControl(const char* name)
{
  const auto it = FindName(name);
  return it == m_controls.end() ? nullptr : GetChild(it->second);
}

void CDialogInterf::AddNamedChild(CProtoInst* instance, CInterface* control)
{
  std::int32_t index = -1;
  AddChildWithIndex(index, control);
  // When the name is taken, the control is still a child by its index, but FindControl keeps
  // returning the first one.
  m_controls.emplace(instance->GetName(), index);
}

void CDialogInterf::DeleteControl(const char* name)
{
  const auto it = FindName(name);
  if (it == m_controls.end())
    return;
  // The index is copied out first, since erasing the entry invalidates the iterator.
  const std::int32_t index = it->second;
  m_controls.erase(it);
  DeleteChild(index);
}

CInterface* CDialogInterf::TakeControl(const char* name)
{
  const auto it = FindName(name);
  if (it == m_controls.end())
    return nullptr;
  const std::int32_t index = it->second;
  m_controls.erase(it);
  return ReleaseChild(index);
}

void CDialogInterf::AddImage(ITransImage* image)
{
  if (image)
    m_images.emplace_back(image);
}

void CDialogInterf::DrawBackground(IDisplay* display, const POINT& offset, const RECT& clip)
{
  RECT common;
  if (!display || !IntersectRect(common, clip, GetRect()))
    return;
  // The clip is given in the dialog's own position and shifted together with it: a dialog at
  // 100,50 drawn with offset -100,-50 starts at 0,0 on the surface.
  const RECT target{clip.left + offset.x, clip.top + offset.y, clip.right + offset.x, clip.bottom + offset.y};
  const POINT origin{GetRect().left + offset.x, GetRect().top + offset.y};
  const IDisplay::SSize* size = display->GetSize();
  if (!m_images.empty())
  {
    // The images draw only inside the surface.
    RECT onSurface;
    if (!IntersectRect(onSurface, target, RECT{0, 0, size->width, size->height}))
      return;
    // All images share one origin and are drawn in the order added, so later ones lie over earlier
    // ones.
    for (const std::unique_ptr<ITransImage>& image : m_images)
      image->Draw(display, origin, &onSurface);
    return;
  }
  // Clipped to the surface: a dialog partly off the screen fills only what
  // lies on it.
  FillDisplayRect(display,
                  RECT{origin.x, origin.y, origin.x + (target.right - target.left),
                       origin.y + (target.bottom - target.top)},
                  0);
}

void CDialogInterf::Draw(IDisplay* display)
{
  // The background has to come before the base draws the children, or it would cover them.
  if (m_backgroundShown)
    DrawBackground(display, POINT{0, 0}, GetRect());
  CInterface::Draw(display);
}

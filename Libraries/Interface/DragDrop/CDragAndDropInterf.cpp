#include "Interface/DragDrop/CDragAndDropInterf.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/DragDrop/IKelDropSource.h"
#include "Interface/DragDrop/IKelDropTarget.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Utils/SymbolCursor.h"

#include <algorithm>

namespace
{
constexpr std::uint16_t kEscape = 27;

template <class T> void RemoveFrom(std::vector<T*>& list, T* entry)
{
  list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}
}

CDragAndDropInterf::CDragAndDropInterf(const char* dialogName, std::uint32_t parameter)
    : CPopupInterf(dialogName, parameter), m_interfaces(CInterfManager::Get()),
      m_defaultCursor(CreateSymbolCursor(0))
{
  m_cursor = m_defaultCursor.get();
}

CDragAndDropInterf::~CDragAndDropInterf()
{
  if (m_dragImage && m_interfaces)
    m_interfaces->HideInterface(m_dragImage.get());
}

IKelDropTarget* CDragAndDropInterf::TargetAt(const POINT& point)
{
  for (IKelDropTarget* target : m_targets)
    if (target->HitTest(point))
      return target;
  return nullptr;
}

IKelDropSource* CDragAndDropInterf::SourceAt(const POINT& point)
{
  for (IKelDropSource* source : m_sources)
    if (source->HitTest(point))
      return source;
  return nullptr;
}

bool CDragAndDropInterf::TrackMouse(const POINT& point)
{
  if (m_dragged)
  {
    IKelDropTarget* target = TargetAt(point);
    const bool accepts = target && target->CanDrop(m_dragged, point);
    m_dragged->GetDragCursor(accepts, &m_cursor);
    return target != nullptr;
  }
  if (IKelDropSource* source = SourceAt(point))
  {
    source->UpdateCursor(point, &m_cursor);
    return true;
  }
  return false;
}

int CDragAndDropInterf::OnMouseMove(const POINT& point)
{
  if (TrackMouse(point))
    return 1;
  return CPopupInterf::OnMouseMove(point);
}

int CDragAndDropInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  m_lastMouse = point;
  if (!m_dragged)
  {
    if (IKelDropSource* source = SourceAt(point))
      source->OnMouseButton(message, point);
    return CPopupInterf::OnMouseButton(message, point);
  }
  if (message != WM_LBUTTONUP)
    return CPopupInterf::OnMouseButton(message, point);
  IKelDropTarget* target = TargetAt(point);
  if (!target || !target->CanDrop(m_dragged, point))
  {
    if (target)
      target->OnDropRefused(m_dragged, point);
    CancelDrag();
    return 1;
  }
  IKelDropSource* ended = target->Drop(m_dragged, point);
  if (!ended)
    return 1;
  ended->EndDrag(0);
  return CPopupInterf::OnMouseButton(message, point);
}

int CDragAndDropInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (key == kEscape && m_dragged)
    CancelDrag();
  return CPopupInterf::OnKey(key, keyData);
}

void CDragAndDropInterf::FindCursor(CInterfCursor** result, const POINT& point)
{
  if (m_cursor)
  {
    *result = m_cursor;
    return;
  }
  CPopupInterf::FindCursor(result, point);
}

void CDragAndDropInterf::Draw(IDisplay* display)
{
  CPopupInterf::Draw(display);
  for (IKelDropSource* source : m_sources)
    source->Draw(display);
  for (IKelDropTarget* target : m_targets)
    target->Draw(display);
  TrackMouse(m_lastMouse);
}

void CDragAndDropInterf::BeginDrag(IKelDropSource* source, std::uint8_t mode)
{
  m_dragged = source;
  m_mode = mode;
}

void CDragAndDropInterf::CancelDrag()
{
  if (m_dragged)
    m_dragged->OnDragCancelled();
  m_dragged = nullptr;
  m_mode = 0;
  m_cursor = m_defaultCursor.get();
  Invalidate();
}

void CDragAndDropInterf::RemoveDragImage()
{
  if (!m_dragImage)
    return;
  if (m_interfaces)
    m_interfaces->HideInterface(m_dragImage.get());
  // The image (a box, the hire list) is mostly removed by its own answer.
  DeleteLater(m_dragImage.release());
}

void CDragAndDropInterf::ShowDragImage(CInterface* image)
{
  RemoveDragImage();
  m_dragImage.reset(image);
  if (image && m_interfaces)
    m_interfaces->ShowInterface(image);
}

void CDragAndDropInterf::ShowMessage(const char* text)
{
  GetTaskManager()->SetTask(new CTaskMsgBox(GetTaskManager(), text, 0, nullptr, nullptr, true));
}

void CDragAndDropInterf::AskQuestion(const char* text, std::int32_t kind, CKelMsgBoxButtonHandler* handler)
{
  GetTaskManager()->SetTask(new CTaskMsgBox(GetTaskManager(), text, kind, handler, nullptr, true));
  if (m_interfaces)
    m_interfaces->RedrawAll();
}

void CDragAndDropInterf::AddDropSource(IKelDropSource* source)
{
  if (source)
    m_sources.push_back(source);
}

void CDragAndDropInterf::AddDropTarget(IKelDropTarget* target)
{
  if (target)
    m_targets.push_back(target);
}

void CDragAndDropInterf::RemoveDropSource(IKelDropSource* source)
{
  // The cursor may be the source's: the default one takes its place.
  if (source == m_dragged)
  {
    m_dragged = nullptr;
    m_mode = 0;
  }
  m_cursor = m_defaultCursor.get();
  RemoveFrom(m_sources, source);
}

void CDragAndDropInterf::RemoveDropTarget(IKelDropTarget* target)
{
  RemoveFrom(m_targets, target);
}

void CDragAndDropInterf::RedrawSource(IKelDropSource*)
{
  if (IsActive())
    Invalidate();
}

void CDragAndDropInterf::RedrawTarget(IKelDropTarget*)
{
  if (IsActive())
    Invalidate();
}

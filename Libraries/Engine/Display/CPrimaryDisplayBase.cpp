/*
 * Collects changes to the picture and shows them together in the idle step. EndDraw and Invalidate
 * only raise m_pending; OnIdle later turns any count above 0 into one Present, which draws the
 * overlays into the picture, shows it and erases them again. The derived class supplies the
 * surface and the showing, and calls RegisterIdleStep once it is ready.
 */
#include "Engine/Display/CPrimaryDisplayBase.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CPrimaryDisplayLock.h"

#include <algorithm>

namespace
{
// Grows the union by a rectangle; empty rectangles add nothing.
void AddToUnion(RECT& all, const RECT& touched)
{
  if (touched.right <= touched.left || touched.bottom <= touched.top)
    return;
  // An empty union is replaced, not merged, or its zero corner would stretch the result to the
  // origin. Later, (10,10,20,20) with (5,15,12,30) gives (5,10,20,30).
  if (all.right <= all.left || all.bottom <= all.top)
  {
    all = touched;
    return;
  }
  all.left = std::min(all.left, touched.left);
  all.top = std::min(all.top, touched.top);
  all.right = std::max(all.right, touched.right);
  all.bottom = std::max(all.bottom, touched.bottom);
}
} // namespace

CPrimaryDisplayBase::CPrimaryDisplayBase() : m_shell(CUIManager::Get()) {}

CPrimaryDisplayBase::~CPrimaryDisplayBase()
{
  // The handler calls back into this object, so it must be gone before the members are.
  if (m_shell && m_idleId != 0)
    m_shell->RemoveIdleHandler(m_idleId);
  if (m_drawing)
    EndDraw();
  m_addOns.clear();
}

void CPrimaryDisplayBase::RegisterIdleStep()
{
  if (!m_shell || m_idleId != 0)
    return;
  auto* handler = new CIdleHandlerTempl<CPrimaryDisplayBase>(this, &CPrimaryDisplayBase::OnIdle);
  m_idleId = m_shell->AddIdleHandler(handler);
  if (m_idleId == 0)
    delete handler; // refused: the shell did not take it
}

IDisplay* CPrimaryDisplayBase::BeginDraw()
{
  if (m_drawing)
    return nullptr;
  m_drawing = DrawingSurface();
  return m_drawing;
}

HRESULT CPrimaryDisplayBase::EndDraw()
{
  if (!m_drawing)
    return E_FAIL;
  m_drawing = nullptr;
  ++m_pending;
  return 0;
}

void CPrimaryDisplayBase::Invalidate(const RECT*)
{
  ++m_pending;
}

bool CPrimaryDisplayBase::IsDrawing(IDisplay** surface)
{
  if (surface)
    *surface = m_drawing;
  return m_drawing != nullptr;
}

HRESULT CPrimaryDisplayBase::AddAddOn(IPrimaryAddOn* addOn, int order)
{
  m_addOns.push_back(AddOn{addOn, order});
  // Overlays of equal order keep the order they were added in; a higher order is drawn later and
  // so lies on top.
  std::stable_sort(m_addOns.begin(), m_addOns.end(),
                   [](const AddOn& a, const AddOn& b) { return a.order < b.order; });
  return 0;
}

HRESULT CPrimaryDisplayBase::RemoveAddOn(IPrimaryAddOn* addOn)
{
  auto it =
      std::find_if(m_addOns.begin(), m_addOns.end(), [addOn](const AddOn& a) { return a.addOn == addOn; });
  if (it == m_addOns.end())
    return E_FAIL;
  m_addOns.erase(it);
  return 0;
}

bool CPrimaryDisplayBase::OnIdle()
{
  if (m_pending == 0)
    return false;
  if (m_shell && !m_shell->IsActive())
  {
    // Cleared before Redraw, so a change reported during the redraw stays pending.
    m_pending = 0;
    m_shell->Redraw();
    return false;
  }
  Present();
  return false;
}

void CPrimaryDisplayBase::Present()
{
  DrawAddOns();
  ShowPicture();
  EraseAddOns();
  // Cleared last, so that changes counted while overlays are drawn and erased do not ask for
  // another present at the next idle step.
  m_pending = 0;
  ++m_presents;
}

void CPrimaryDisplayBase::DrawAddOns()
{
  CPrimaryDisplayLock lock;
  if (!lock.Begin())
    return;
  RECT all{};
  for (const AddOn& entry : m_addOns)
  {
    RECT touched{};
    entry.addOn->Draw(lock.GetDisplay(), touched);
    AddToUnion(all, touched);
  }
  lock.End(&all);
}

void CPrimaryDisplayBase::EraseAddOns()
{
  CPrimaryDisplayLock lock;
  if (!lock.Begin())
    return;
  RECT all{};
  // The reverse of the drawing order, so the topmost overlay comes off first.
  for (auto it = m_addOns.rbegin(); it != m_addOns.rend(); ++it)
  {
    RECT touched{};
    it->addOn->Erase(lock.GetDisplay(), touched);
    AddToUnion(all, touched);
  }
  lock.End(&all);
}

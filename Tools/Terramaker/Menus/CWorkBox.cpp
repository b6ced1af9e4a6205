#include "Terramaker/Menus/CWorkBox.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelMsgBoxShownHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"

namespace terramaker
{
namespace
{
constexpr int kWorkBoxNoButton = 2;
}

CWorkBox::~CWorkBox()
{
  Close();
}

void CWorkBox::Run(const std::string& text, bool markup, std::function<void()> work)
{
  Close();
  m_work = std::move(work);
  m_box = new CKelmoraMsgBox(text.c_str(), kWorkBoxNoButton, nullptr,
                             new CKelMsgBoxShownHandlerTempl<CWorkBox>(this, &CWorkBox::OnShown), markup);
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->ShowInterface(m_box);
}

void CWorkBox::Close()
{
  if (m_box == nullptr)
    return;
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->HideInterface(m_box);
  // The box calls the work from its own idle handler.
  DeleteLater(m_box);
  m_box = nullptr;
  m_work = nullptr;
}

void CWorkBox::OnShown(CKelmoraMsgBox*)
{
  // The work runs under the box, which goes once it is done.
  std::function<void()> work = std::move(m_work);
  if (work)
    work();
  Close();
}
}

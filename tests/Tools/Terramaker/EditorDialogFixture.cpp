/*
 * Runs the editor's dialogs without a window and lets tests work their controls by name. Set-up
 * loads the game data, opens the picture database, parses the dialog scripts over it and registers
 * the scripts with the shared interface helpers. Open then holds one dialog at a time, and the
 * action and query methods look up their control in that dialog.
 */
#include "EditorDialogFixture.h"

#include "ScenarioFixture.h"

#include "Base/Containers/CMemPool.h"
#include "Engine/Display/SystemPalette.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Screens/CPopupInterf.h"
#include "Interface/Utils/InterfUtils.h"

namespace zvtest
{
EditorDialogs::EditorDialogs() : InterfaceFixture(false) {}

EditorDialogs::~EditorDialogs()
{
  // The order matters: the dialog goes first, then the shared helpers drop their pointer to the
  // scripts, then the scripts go, and last the picture store that the scripts were built on.
  m_dialog.reset();
  InitInterfUtils(nullptr, nullptr);
  m_scripts.reset();
  m_store.reset();
}

void EditorDialogs::SetUp()
{
  ASSERT_TRUE(LoadProcessGlobalData());
  const std::string pictures = (RootDir() / "Interf" / "Interf.dbi").string();
  SmartPtr<ImageDb> db(new ImageDb(pictures.c_str()));
  ASSERT_TRUE(db->IsOk()) << pictures;
  m_store = std::make_unique<ImageStore>(db, SmartPtr<CMemPool>(new CMemPool(1 << 20, 1 << 20, 0)));
  m_scripts = std::make_unique<CAutoDialog>(m_store.get(), Font(), false, nullptr);
  const std::string scripts = (RootDir() / "Interf" / "terramaker.dlg").string();
  ASSERT_TRUE(m_scripts->LoadFile(scripts.c_str())) << scripts;
  std::uint8_t palette[1024];
  GetSystemPalette(palette);
  InitInterfUtils(m_scripts.get(), palette);
}

CPopupInterf* EditorDialogs::Open(std::unique_ptr<CInterface> dialog)
{
  // The new dialog already exists when the old one is deleted here. Passing null just deletes the
  // old one and gives null back.
  m_dialog = std::move(dialog);
  // Cleared before activation, so a close asked for while activating still counts.
  m_closed = false;
  if (m_dialog)
    m_dialog->OnActivate(true, false);
  return dynamic_cast<CPopupInterf*>(m_dialog.get());
}

// A missing dialog or control fails the test but returns null, and the callers' casts turn that
// into doing nothing instead of crashing.
CInterface* EditorDialogs::Control(const char* name) const
{
  auto* popup = dynamic_cast<CPopupInterf*>(m_dialog.get());
  CInterface* control = popup && popup->GetDialog() ? popup->GetDialog()->FindControl(name) : nullptr;
  EXPECT_NE(control, nullptr) << name;
  return control;
}

void EditorDialogs::Press(const char* control)
{
  if (auto* button = dynamic_cast<CButtonInterf*>(Control(control)))
    button->Click(button);
}

void EditorDialogs::Toggle(const char* control)
{
  if (auto* toggle = dynamic_cast<CToggleButton*>(Control(control)))
    toggle->OnClick();
}

void EditorDialogs::Radio(const char* group, int button)
{
  auto* radio = dynamic_cast<CRadioButtonInterf*>(Control(group));
  CToggleButton* toggle = radio ? radio->GetButton(button) : nullptr;
  ASSERT_NE(toggle, nullptr) << group << " " << button;
  toggle->OnClick();
}

void EditorDialogs::Type(const char* control, const char* text)
{
  if (auto* edit = dynamic_cast<CEditBoxInterf*>(Control(control)))
    edit->SetText(text);
}

void EditorDialogs::Select(const char* control, int row)
{
  if (auto* list = dynamic_cast<CListBoxInterf*>(Control(control)))
    list->SetSelectedIndex(row);
}

std::string EditorDialogs::Text(const char* control) const
{
  const auto* box = dynamic_cast<CTextBoxInterf*>(Control(control));
  return box && box->GetText() ? box->GetText() : "";
}

int EditorDialogs::Rows(const char* control) const
{
  auto* list = dynamic_cast<CListBoxInterf*>(Control(control));
  // A missing list gives -1, which keeps it apart from an empty list with 0 rows.
  return list ? list->GetItemCount() : -1;
}

void EditorDialogs::Spin(const char* control, bool up)
{
  if (auto* spin = dynamic_cast<CSpinButtonInterf*>(Control(control)))
  {
    if (up)
      spin->OnIncrease();
    else
      spin->OnDecrease();
  }
}
}

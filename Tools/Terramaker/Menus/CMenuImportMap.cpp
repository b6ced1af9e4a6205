/*
 * Turns a typed or browsed path into a new scenario in the database. OnOk reads the file's header
 * first, because the identifier found there is needed to stream the rest, and then starts Import
 * in the work box. The menu owns the browser while it is open, and CloseBrowser ends it both on an
 * answer and when the menu goes.
 */
#include "Terramaker/Menus/CMenuImportMap.h"

#include "Base/CKelmoraID.h"
#include "Base/Shell/DeleteLater.h"
#include "Base/Strings/TextHelpers.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Menus/CFileBrowser.h"
#include "Terramaker/Session/NewScenario.h"

#include <vector>

namespace terramaker
{
namespace
{
constexpr const char* kImportDialog = "DLG_IMPORT_MAP";
constexpr std::int32_t kImportEnter = 13;
constexpr std::int32_t kImportEscape = 27;
// A path of this system: letters, digits, blanks and punctuation, '/'
// between its folders.
constexpr std::int32_t kImportFileFilter = 2;
constexpr std::int32_t kImportPathLength = 259;

std::string ImportText(const char* textId, const std::string& path)
{
  ky_string text = InterfText(CKelmoraID(textId));
  ReplacePlaceholder(text, "%FILE%", path.c_str());
  return text.c_str();
}

// Reads the file under a new identifier and writes it into the database.
bool ImportIntoDatabase(const std::string& path, const CKelmoraID& fileId, const EditorStorage& storage)
{
  CKelmoraID newId;
  // The new identifier is taken before the file is opened, because the map and both streams are
  // built with it. Without one the import ends here.
  if (!TakeNewScenarioId(storage, &newId))
    return false;
  CKelmoraScenarioMap map(newId);
  {
    // The file is read with the identifier of its header and the new one that the map carries. The
    // inner block ends this stream before the database is opened for writing.
    CKelStreamEnvFile file(path.c_str(), &fileId, &newId);
    if (file.HasError() || !map.Stream(&file))
    {
      storage.Log(file.HasError() ? file.GetError() : "Unknown error");
      return false;
    }
  }
  CKelStreamEnvDB database(&newId, CKelStreamEnvDB::kModeWrite, storage.scenarios.c_str());
  // The tests stop at the first failure, so Commit is reached only after the whole map has been
  // streamed.
  if (database.HasError() || !map.Stream(&database) || !database.Commit())
  {
    storage.Log(database.HasError() ? database.GetError() : "Unknown error");
    return false;
  }
  return true;
}
}

CMenuImportMap::CMenuImportMap(EditorMenuManager& manager) : CMenuBase(manager, kImportDialog)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kImportDialog,
             new CButtonIntHandlerTempl<CMenuImportMap>(this, &CMenuImportMap::OnOk), kImportEnter);
  BindButton(dialog, "BTN_BROWSE", kImportDialog,
             new CButtonIntHandlerTempl<CMenuImportMap>(this, &CMenuImportMap::OnBrowse));
  BindButton(dialog, "BTN_CANCEL", kImportDialog,
             new CButtonIntHandlerTempl<CMenuBase>(this, &CMenuBase::Back), kImportEscape);
  m_file = BindEditBox(dialog, "EDIT_FILE", kImportDialog, kImportFileFilter, kImportPathLength);
  SetText("TXT_CAP_FILE", InterfText(CKelmoraID("X120TA0091")));
}

// The browser's answer captures this menu, so the browser may not stay open after it.
CMenuImportMap::~CMenuImportMap()
{
  CloseBrowser();
}

std::string CMenuImportMap::GetPath() const
{
  // A missing edit box or a null text gives an empty path, which OnOk refuses just like a file
  // whose header cannot be read.
  return m_file != nullptr && m_file->GetText() != nullptr ? m_file->GetText() : "";
}

void CMenuImportMap::OnBrowse()
{
  // One browser at a time: pressing the button again while it is open does nothing.
  if (m_browser)
    return;
  m_browser = std::make_unique<CFileBrowser>(
      EditorApp::Get().GetStorage().exports, InterfText(CKelmoraID("X005TA0361")),
      [this](const std::string& folder, const std::string& fileName) { OnChosen(folder, fileName); });
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->ShowInterface(m_browser.get());
}

// Releasing the pointer leaves m_browser null, so a second call does nothing and OnBrowse can open
// a new browser later.
void CMenuImportMap::CloseBrowser()
{
  if (!m_browser)
    return;
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->HideInterface(m_browser.get());
  // The browser answers from one of its own buttons.
  DeleteLater(m_browser.release());
}

void CMenuImportMap::OnChosen(const std::string& folder, const std::string& fileName)
{
  // This comes before the test of the name because a cancelled browser has to be closed too.
  CloseBrowser();
  if (fileName.empty() || m_file == nullptr)
    return;
  // The folders "maps" and "maps/" both give "maps/a.sg" for the file "a.sg".
  const bool ended = !folder.empty() && folder.back() == '/';
  m_file->SetText((folder + (ended ? "" : "/") + fileName).c_str());
  m_file->Invalidate();
}

void CMenuImportMap::OnOk()
{
  const std::string path = GetPath();
  CKelmoraID fileId;
  // The header reading needs this buffer, but only the identifier is used afterwards.
  std::vector<char> block(SaveFileHeader::kBlockSize);
  if (path.empty() || !ReadSaveFileHeader(path.c_str(), &fileId, block.data()))
  {
    Box().Tell(ImportText("X001TA0014", path));
    return;
  }
  // Path and identifier are captured by value, so the import does not depend on the edit box or on
  // this call's variables.
  m_work.Run(ImportText("X001TA0013", path), false, [this, path, fileId] { Import(path, fileId); });
}

void CMenuImportMap::Import(const std::string& path, const CKelmoraID& fileId)
{
  const bool ok = ImportIntoDatabase(path, fileId, EditorApp::Get().GetStorage());
  Box().Tell(InterfText(CKelmoraID(ok ? "X001TA0015" : "X001TA0016")));
}
}

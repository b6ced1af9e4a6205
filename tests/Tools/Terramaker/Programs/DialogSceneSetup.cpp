#include "DialogSceneSetup.h"

#include "Base/Containers/CMemPool.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/ImgLibPools.h"
#include "Interface/CInterface.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Utils/InterfUtils.h"
#include "LoopScript.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "SceneKit.h"
#include "Terramaker/Session/EditorSession.h"
#include "Terramaker/Session/EditorStorage.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

namespace zvtest
{
namespace
{
std::string SceneRootFolder(const std::string& exeFolder)
{
  return std::filesystem::path(exeFolder).lexically_normal().parent_path().parent_path().string();
}
}

std::unique_ptr<CAutoDialog> LoadEditorScripts(const std::string& exeFolder)
{
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  static SmartPtr<ImageDb> pictures;
  static SmartPtr<ImageStore> store;
  if (!pictures)
  {
    const std::string file = SceneRootFolder(exeFolder) + "/Interf/Interf.dbi";
    pictures.Reset(new ImageDb(file.c_str()));
    store.Reset(new ImageStore(pictures, ImgLibPools::Get(ImgLibPools::kInterface)));
  }
  if (!fonts || !pictures->IsOk())
    return nullptr;
  auto dialogs = std::make_unique<CAutoDialog>(store.Get(), fonts->GetNormal(), false, nullptr);
  const std::string path = SceneRootFolder(exeFolder) + "/Interf/terramaker.dlg";
  if (!dialogs->LoadFile(path.c_str()))
    return nullptr;
  InitInterfUtils(dialogs.get(), nullptr);
  return dialogs;
}

std::unique_ptr<terramaker::EditorSession> OpenSampleScenario(const std::string& exeFolder,
                                                              const char* idText, const char* name)
{
  terramaker::EditorStorage storage;
  storage.database = false;
  storage.exports = SceneRootFolder(exeFolder) + "/Exports";
  return std::make_unique<terramaker::EditorSession>(CKelmoraID(idText), name, storage);
}

CKelmoraID FindSceneObject(const CKelmoraScenarioMap* map,
                           const std::function<bool(IKelScenarioObject*)>& test)
{
  CKelmoraID found = CKelmoraID::Invalid();
  if (map == nullptr)
    return found;
  map->ForEach(
      [&](IKelScenarioObject* object)
      {
        if (!found.IsValid() && object && test(object) && object->GetId())
          found = *object->GetId();
      });
  return found;
}

POINT ControlCentre(CDialogInterf* dialog, const char* name)
{
  return SceneKit::CentreOf(dialog, name);
}

void RetypeEdit(CDialogInterf* dialog, const char* name, const char* text)
{
  SceneKit::Click(ControlCentre(dialog, name));
  PushKey(true, SDLK_END);
  PushKey(false, SDLK_END);
  for (int count = 0; count < 300; ++count)
  {
    PushKey(true, SDLK_BACKSPACE);
    PushKey(false, SDLK_BACKSPACE);
  }
  PushText(text);
}
}

/*
 * Brings up what a battle screen draws with, in the order its parts depend on each other. Load has
 * to succeed first; UsePalette then hooks the palette and dialogs into the shared interface
 * helpers, and Release unhooks them before they are destroyed. The fonts, texts, image tables and
 * unit pictures are kept by their own classes, and only the image database, the store and the
 * dialogs are members here.
 */
#include "BattleScreenScene.h"

#include "App/Startup/LoadInterfText.h"
#include "Base/CLogFile.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Text/CFormattedText.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/Images/RemapTables.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "ImgLib/Tables/ImgData.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"

#include <cstdio>
#include <string>

namespace zvtest
{
namespace
{
// Returns false so that a caller can print the reason and leave in one statement.
bool BattleSceneFail(const std::string& what)
{
  std::fprintf(stderr, "battle screen: %s\n", what.c_str());
  return false;
}
}

BattleScreenScene::BattleScreenScene(CLogFile& log) : m_log(log) {}

// Defined here because the header only declares ImageStore and CAutoDialog, and the owning
// pointers need the complete types to delete them.
BattleScreenScene::~BattleScreenScene() = default;

bool BattleScreenScene::Load(const std::filesystem::path& root)
{
  const std::string interf = (root / "Interf").string();
  if (!CKelFonts::Load(interf.c_str()))
    return BattleSceneFail("cannot load the fonts");
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  CFormattedText::Init(fonts->GetSmall(), fonts->GetMedium(), fonts->GetNormal(), fonts->GetLarge(),
                       fonts->GetVLarge(), fonts->GetMedBold());
  m_images = SmartPtr<ImageDb>(new ImageDb((interf + "/Interf.dbi").c_str()));
  if (!m_images->IsOk())
    return BattleSceneFail("cannot load Interf.dbi");
  m_store = std::make_unique<ImageStore>(m_images, SmartPtr<CMemPool>(new CMemPool(1 << 20, 1 << 20, 0)));
  // The dialogs get a plain pointer to the store, so the store has to outlive them.
  m_dialogs = std::make_unique<CAutoDialog>(m_store.get(), fonts->GetNormal(), false, &m_log);
  if (!m_dialogs->LoadFile((interf + "/Interf.dlg").c_str()))
    return BattleSceneFail("cannot load Interf.dlg");
  if (!LoadInterfText("Tapp.dbf", interf.c_str(), 0, &m_log).ok)
    return BattleSceneFail("cannot load Tapp.dbf");
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const ImgLoadResult tables = ImgData::Load((root / "Imgdata").string().c_str(), environment.Get());
  if (!tables.ok)
    return BattleSceneFail(tables.message);
  // The battle pictures and clips may be missing: the screen then shows
  // the faces and texts without them.
  CKelUnitImgs::Load((root / "Imgs1").string().c_str(), (root / "Imgs2").string().c_str(), "unit.dbi",
                     "battle.dbi", "battle.ff", &m_log);
  return true;
}

void BattleScreenScene::UsePalette()
{
  const std::uint8_t* palette = m_images->GetPalette().GetEntries();
  IPrimaryDisplay::Get()->SetPalette(palette);
  BuildRemapTables(palette);
  InitInterfUtils(m_dialogs.get(), palette);
  SetInterfErrorOutput(false, &m_log);
}

void BattleScreenScene::Release()
{
  // The helpers were given a plain pointer to the dialogs, so it is taken back before the dialogs
  // are destroyed.
  InitInterfUtils(nullptr, nullptr);
  ReleaseInterfText();
  m_dialogs.reset();
  m_store.reset();
}
}

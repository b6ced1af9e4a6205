/*
 * Gives the dialog tests images and a dialog builder of their own. The constructor makes a
 * one-colour picture for each name in kTestImages, writes them to test.dbi and reads them back
 * through ImageDb and ImageStore, which feed the CAutoDialog. That object gets plain pointers to
 * the store and the log, so it is made last and destroyed first.
 */
#include "DialogFixture.h"

#include "Base/Containers/CMemPool.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Engine/Display/SystemPalette.h"

#include <fstream>

namespace zvtest
{
const char* const kTestImages[] = {"BTN_N", "BTN_H", "BTN_P", "BTN_D", "PIC", "BACK1", "BACK2", nullptr};

// The colour follows from the place in the list: PIC at 4 gives 20 + 40 = 60. Unknown names give
// 0, which no test image uses.
std::uint8_t DialogFixture::ColourOf(const std::string& name)
{
  for (int i = 0; kTestImages[i]; ++i)
    if (name == kTestImages[i])
      return static_cast<std::uint8_t>(20 + 10 * i);
  return 0;
}

DialogFixture::DialogFixture(bool withShell) : InterfaceFixture(withShell)
{
  std::vector<SNamedPicture> pictures;
  for (int i = 0; kTestImages[i]; ++i)
  {
    const std::string name = kTestImages[i];
    // Only the background images are large.
    const bool back = name.rfind("BACK", 0) == 0;
    SIndexedPicture picture;
    picture.width = back ? 200 : 20;
    picture.height = back ? 100 : 10;
    picture.index.assign(static_cast<std::size_t>(picture.width * picture.height), ColourOf(name));
    picture.opaque.assign(picture.index.size(), 1);
    pictures.push_back({name, picture});
  }
  std::uint8_t palette[1024];
  GetSystemPalette(palette);
  std::vector<SContainerRecord> records;
  std::string error;
  EXPECT_TRUE(MakeImageDbRecords(pictures, palette, records, error)) << error;
  const std::string path = (m_dir / "test.dbi").string();
  EXPECT_TRUE(WriteResourceContainer(path, records, error)) << error;
  m_db = SmartPtr<ImageDb>(new ImageDb(path.c_str()));
  EXPECT_TRUE(m_db->IsOk());
  m_store = std::make_unique<ImageStore>(m_db, SmartPtr<CMemPool>(new CMemPool(65536, 65536, 0)));
  // Starts the log with an empty line, which LogLines skips.
  std::ofstream((m_dir / "test.log").string()).put('\n');
  m_log = std::make_unique<CLogFile>((m_dir / "test.log").string().c_str());
  m_dialogs = std::make_unique<CAutoDialog>(m_store.get(), Font(), false, m_log.get());
}

DialogFixture::~DialogFixture()
{
  // Runs against the order of building, each user before what it uses.
  m_dialogs.reset();
  m_store.reset();
  m_db.Reset();
}

void DialogFixture::Load(const std::string& script)
{
  ASSERT_TRUE(m_dialogs->LoadText(script));
}

std::vector<std::string> DialogFixture::LogLines()
{
  std::ifstream in((m_dir / "test.log").string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty())
      lines.push_back(line);
  return lines;
}
}

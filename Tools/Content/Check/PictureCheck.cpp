/*
 * Gathers the pictures that the tables, scripts and fixed lists of an installation ask for, each
 * with its database, accepted size and source, and compares them with what the databases hold.
 * Load has to come first: it keeps the root folder and refills the shared list m_needed, mostly
 * through the Need methods, which turn table rows into picture names. Run then only reads that
 * list and the root, opens a database when the first picture from it comes up, and turns each
 * difference into a line of text. Names are matched in one spelling, upper case without trailing
 * blanks, on both sides of the comparison.
 */
#include "Content/Check/PictureCheck.h"

#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"
#include "Content/Art/CapitalPainter.h"
#include "Content/Art/MapSceneryPainter.h"
#include "Content/Art/TerrainPainter.h"
#include "Content/Art/UnitPainter.h"
#include "Content/Check/DialogContent.h"
#include "Content/Tables/ContentTable.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageHeader.h"
#include "Scenario/Features/CKelRoad.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace
{
constexpr const char* kPictureCheckIso = "iso.dbi";
// The facing is written into a name as one character, '0' + facing, so this count must stay at ten
// or less.
constexpr int kPictureCheckFacings = 8;
// A map picture is never wider or higher than a capital's.
const SPictureSize kPictureCheckMap{1, 1, 400, 400};
// Dialog pictures fit the screen.
const SPictureSize kPictureCheckScreen{1, 1, 640, 480};
// The marks laid on one cell of the map: as large as its diamond.
const SPictureSize kPictureCheckCell = SPictureSize::Exactly(kTileWidth, kTileHeight);

// Both ends are included, so a caller with a count passes count - 1 when it starts from zero. The
// second number stays the same in each pair and matters only to formats that print two. A range
// whose end lies before its start gives no numbers.
std::vector<std::pair<int, int>> PictureCheckRange(int from, int to, int second = 0)
{
  std::vector<std::pair<int, int>> numbers;
  for (int n = from; n <= to; ++n)
    numbers.emplace_back(n, second);
  return numbers;
}

// The fog's tiles: the interior in its variants, every other neighbour tile
// (1..81, NeighbourTiles.h) and the map's edges after them once.
std::vector<std::pair<int, int>> PictureCheckFogNumbers()
{
  std::vector<std::pair<int, int>> numbers;
  for (int variant = 0; variant < kFogInteriorVariants; ++variant)
    numbers.emplace_back(0, variant);
  // The interior is tile 0 and was added above with its variants, so this loop starts at 1. The
  // bound is the first number after the edges, which keeps the last edge tile in the list.
  for (int tile = 1; tile < kFogEdgeFirst + kFogEdgeCount; ++tile)
    numbers.emplace_back(tile, 0);
  return numbers;
}

// Brings a name from a table, script or database to the one spelling used as a key. Blanks at the
// end go, blanks at the front stay. The cast to unsigned char is needed because toupper is
// undefined for negative char values.
std::string PictureCheckName(std::string text)
{
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// One opened database with the sizes read from it, as Run keeps it for the whole pass. A database
// that failed to open is kept as well, with no sizes, so that it is neither opened nor reported
// again.
struct SPictureCheckDb
{
  std::unique_ptr<ImageDb> db;
  // Width and height by normalised name, in that order; Run hands them to Fits as first and
  // second.
  std::map<std::string, std::pair<int, int>> sizes;
};
}

std::vector<std::string> PictureCheck::SPattern::Names() const
{
  // The format takes two numbers when its first and last percent signs are at different places.
  // "GRON%02d08" has one, so the pair (5, 0) gives "GRON0508"; "GFOG%02d%02d" has two, so (0, 2)
  // gives "GFOG0002". A literal percent sign in a format would be counted too.
  const bool two = format.find('%') != format.rfind('%');
  std::vector<std::string> names;
  for (const auto& [one, other] : numbers)
  {
    // The buffer holds 31 characters and the closing zero; snprintf cuts anything longer, so a new
    // format must stay within that.
    char name[32] = {};
    if (two)
      std::snprintf(name, sizeof name, format.c_str(), one, other);
    else
      std::snprintf(name, sizeof name, format.c_str(), one);
    names.emplace_back(name);
  }
  return names;
}

const std::vector<PictureCheck::SPattern>& PictureCheck::Patterns()
{
  using namespace picturenames;
  // Built on the first call and shared afterwards, so the returned reference stays valid. The
  // names go into the list as printed, without normalisation, so the formats must be in upper
  // case.
  static const std::vector<SPattern> patterns = {
      {"Code/Menus/Screens/CWaitInterf.cpp", "GSAB00%d8", PictureCheckRange(0, kWaitFrames - 1),
       "kelmora.dbi", SPictureSize::Exactly(kWaitSide, kWaitSide), "the waiting screen's emblem"},
      {"Code/ImgLib/Sets/KelmoraIconImgs.cpp", "CITYWAL%d", PictureCheckRange(1, kWallCount), "icons.dbi",
       SPictureSize::Exactly(kIconSide, kIconSide), "the walls"},
      {"Code/ImgLib/Scene/IsoFog.cpp", "GFOG%02d%02d", PictureCheckFogNumbers(), kPictureCheckIso,
       kPictureCheckMap, "the map's fog"},
      // The road pieces by the shape the editor gives them.
      {"Code/ImgLib/Scene/ElementDisplay.cpp", "GRON%02d08", PictureCheckRange(0, CKelRoad::kShapeCount - 1),
       kPictureCheckIso, kPictureCheckCell, "the roads"},
  };
  return patterns;
}

// Blank table cells end up here as empty names and are dropped, since they ask for no picture. The
// name is stored as given: the caller has to normalise it, or Run will not find it among the
// upper-case keys. Repeated names are accepted here and sorted out in Run.
void PictureCheck::Need(const std::string& file, const std::string& name, SPictureSize size,
                        const std::string& source)
{
  if (!name.empty())
    m_needed.push_back({file, name, size, source});
}

bool PictureCheck::NeedTableNames(const std::string& table, const std::vector<std::string>& fields,
                                  const std::string& file, SPictureSize size, std::string& error)
{
  ContentTable content;
  if (!content.Load((fs::path(m_root) / "Imgdata" / table).string(), error))
    return false;
  // Each row adds one need for each listed field, so a table with several picture columns, such as
  // IRUIN.dbf with IMGID1 and IMGID2, is read only once. The source names table and column, which
  // lets a finding lead back to the cell.
  for (size_t row = 0; row < content.GetRowCount(); ++row)
    for (const std::string& field : fields)
      Need(file, PictureCheckName(content.Get(row, field)), size, table + " " + field);
  return true;
}

bool PictureCheck::NeedStacks(std::string& error)
{
  ContentTable stacks;
  if (!stacks.Load((fs::path(m_root) / "Imgdata" / "istack.dbf").string(), error))
    return false;
  for (size_t row = 0; row < stacks.GetRowCount(); ++row)
  {
    const std::string stopped = PictureCheckName(stacks.Get(row, "STOPPED"));
    // The facing replaces the eighth character, so a name of any other length, an empty one
    // included, cannot be turned into the set of facings and is passed over.
    if (stopped.size() != 8)
      continue;
    for (int facing = 0; facing < kPictureCheckFacings; ++facing)
    {
      // The table gives one name and the other facings differ only in the last digit. From
      // "ABCDEFG0", facing 3 makes "ABCDEFG3", and its shadow swaps the first three letters to
      // become "GSHDEFG3".
      const std::string still = stopped.substr(0, 7) + static_cast<char>('0' + facing);
      Need(kPictureCheckIso, still, kPictureCheckMap, "istack.dbf STOPPED");
      Need(kPictureCheckIso, "GSH" + still.substr(3), kPictureCheckMap, "the shadow of istack.dbf STOPPED");
    }
  }
  for (char race : picturenames::kRaceLetters)
    for (int facing = 0; facing < kPictureCheckFacings; ++facing)
    {
      // These names come from the race letter and not from the table. For a letter X and facing 2
      // the tail is "X8882", which gives "GUNX8882" and the shadow "GSHX8882".
      const std::string tail = std::string(1, race) + "888" + static_cast<char>('0' + facing);
      Need(kPictureCheckIso, "GUN" + tail, kPictureCheckMap, "the stacks in fortifications");
      Need(kPictureCheckIso, "GSH" + tail, kPictureCheckMap, "the stacks in fortifications");
    }
  return true;
}

bool PictureCheck::NeedFaces(std::string& error)
{
  ContentTable units;
  if (!units.Load((fs::path(m_root) / "Imgdata" / "iunit.dbf").string(), error))
    return false;
  for (size_t row = 0; row < units.GetRowCount(); ++row)
  {
    const std::string face = PictureCheckName(units.Get(row, "FACE"));
    Need("unit.dbi", face, SPictureSize::Exactly(kFaceWidth, kFaceHeight), "iunit.dbf FACE");
    // The small twin has an S as its sixth character, so "ABCDEFGH" becomes "ABCDESGH". The length
    // test comes first because substr(6) throws on a name shorter than six characters.
    if (face.size() == 8)
      Need("unit.dbi", face.substr(0, 5) + "S" + face.substr(6),
           SPictureSize::Exactly(kSmallFaceWidth, kSmallFaceHeight), "the small twin of iunit.dbf FACE");
  }
  return true;
}

bool PictureCheck::NeedItems(std::string& error)
{
  ContentTable items;
  if (!items.Load((fs::path(m_root) / "Globals" / "GItem.dbf").string(), error))
    return false;
  const SPictureSize icon = SPictureSize::Exactly(picturenames::kIconSide, picturenames::kIconSide);
  for (size_t row = 0; row < items.GetRowCount(); ++row)
    Need("icons.dbi", PictureCheckName(items.Get(row, "IMAGE_ID")), icon, "GItem.dbf IMAGE_ID");
  return true;
}

bool PictureCheck::NeedTiles(std::string& error)
{
  ContentTable tiles;
  if (!tiles.Load((fs::path(m_root) / "Globals" / "GTileDbi.dbf").string(), error))
    return false;
  // The width is fixed, but the height may run from the plain diamond up to the diamond plus
  // kOverlayHeight, so tiles that rise above their cell pass too.
  const SPictureSize tile{kTileWidth, kTileHeight, kTileWidth, kTileHeight + kOverlayHeight};
  for (size_t row = 0; row < tiles.GetRowCount(); ++row)
  {
    const std::string ground = tiles.Get(row, "GROUND");
    // QTY is the number of variants, counted from 0: a quantity of 3 asks for variants 0, 1 and 2,
    // and a quantity of 0 asks for nothing. An empty GROUND is passed on as a blank, because
    // reading its first character would yield a zero character.
    for (int variant = 0; variant < tiles.GetInt(row, "QTY"); ++variant)
      Need("terrain.dbi",
           TileImageName(PictureCheckName(tiles.Get(row, "TERRAIN")), ground.empty() ? ' ' : ground[0],
                         tiles.GetInt(row, "NDX"), variant),
           tile, "GTileDbi.dbf");
  }
  return true;
}

bool PictureCheck::NeedLandmarks(std::string& error)
{
  ContentTable pictures;
  ContentTable landmarks;
  if (!pictures.Load((fs::path(m_root) / "Imgdata" / "ILmark.dbf").string(), error) ||
      !landmarks.Load((fs::path(m_root) / "Globals" / "GLmark.dbf").string(), error))
    return false;
  // A landmark's picture is as wide as its footprint's diamond.
  for (size_t row = 0; row < pictures.GetRowCount(); ++row)
  {
    const std::vector<size_t> found = landmarks.FindRows("LMARK_ID", pictures.Get(row, "LMARK_ID"));
    // The width comes from the first matching row of GLmark.dbf: a CX of 2 asks for exactly two
    // tile widths, at any height up to the map's limit. A picture without a matching landmark has
    // no footprint to measure and gets the general map bounds.
    const int width = found.empty() ? 0 : landmarks.GetInt(found[0], "CX") * kTileWidth;
    Need(kPictureCheckIso, PictureCheckName(pictures.Get(row, "IMG_ID")),
         found.empty() ? kPictureCheckMap : SPictureSize{width, 1, width, kPictureCheckMap.maxHeight},
         "ILmark.dbf IMG_ID");
  }
  return true;
}

bool PictureCheck::NeedCapitals(std::string& error)
{
  std::vector<SCapitalLayer> layers;
  if (!ReadCapitalLayers((fs::path(m_root) / "Imgs1" / "capital.dat").string(), layers, error))
    return false;
  for (const SCapitalLayer& layer : layers)
  {
    // Animated layers are clips, not pictures.
    if (layer.animated)
      continue;
    // The rectangle's right and bottom edges belong to the layer, hence the + 1: left 10 and right
    // 19 are ten pixels.
    int width = layer.right - layer.left + 1, height = layer.bottom - layer.top + 1;
    // A base layer is not measured by its own rectangle alone: CapitalBaseSize gets all layers and
    // the race, with width and height to adjust. The result is a lower bound, while the other
    // layers must match their rectangle exactly.
    if (layer.base)
      CapitalBaseSize(layers, layer.race, width, height);
    Need("capital.dbi", PictureCheckName(layer.image),
         layer.base ? SPictureSize::AtLeast(width, height) : SPictureSize::Exactly(width, height),
         layer.base ? "the capital's base layer" : "the layer of " + layer.building);
  }
  return true;
}

// The script is the same for each language and only the database differs, so Load calls this once
// for each language and a picture absent from one set is reported under that set's file.
bool PictureCheck::NeedScriptPictures(const std::string& script, const std::string& file, std::string& error)
{
  CDialogScript dialogs;
  if (!dialogs.Load((fs::path(m_root) / "Interf" / script).string(), error))
    return false;
  for (const SScriptPicture& picture : dialogs.Pictures())
    Need(file, PictureCheckName(picture.name), kPictureCheckScreen, script);
  return true;
}

// Adds the names that no table or script gives, and reads no files, which is why it cannot fail.
// The names are literals that skip normalisation, so they have to be written in upper case.
void PictureCheck::NeedMapNames()
{
  using namespace picturenames;
  // The tables' defaults and the names the map display builds itself.
  for (const char* name : {"GRFN0008", "GITN0028", "GTBN0008", "GTBN0018", "GCRN0008"})
    Need(kPictureCheckIso, name, kPictureCheckMap, "the map display");
  // The ring under a selected unit.
  Need(kPictureCheckIso, "GSYN0008", kPictureCheckMap, "the map display");
  // The steps of a stack's path: this turn, later, later after a fight, and
  // the fights with a stack and with a noble's target.
  for (const char* step : {"GSYN0108", "GSYN0118", "GSYN0128", "GSYN0138", "GSYN0148"})
    Need(kPictureCheckIso, step, kPictureCheckMap, "the path's steps");
  // The objective's mark under an object of one, three and four cells.
  const std::pair<const char*, int> objectives[] = {{"GSYN0208", 1}, {"GSYN0218", 3}, {"GSYN0228", 4}};
  // The mark covers the whole footprint, so both sides grow with the cell count: the mark for
  // three cells is 3 * kTileWidth by 3 * kTileHeight.
  for (const auto& [mark, cells] : objectives)
    Need(kPictureCheckIso, mark, SPictureSize::Exactly(cells * kTileWidth, cells * kTileHeight),
         "the objective's marks");
  // The marks of a target that can be chosen and of the chosen one, which
  // the editor's footprints of a place taken and refused share, and the
  // shadow under a footprint.
  for (const char* mark : {"GSYN0238", "GSYN0248", "GSYN0408"})
    Need(kPictureCheckIso, mark, kPictureCheckCell, "the target and footprint marks");
  // The marks of an invisible and of an illusory stack.
  for (const char* mark : {"GSYN0508", "GSYN0608"})
    Need(kPictureCheckIso, mark, kPictureCheckMap, "the invisibility marks");
  // The rods planted in the races' colours.
  for (char race : picturenames::kRaceLetters)
    Need(kPictureCheckIso, std::string("GRD") + race + "0008", kPictureCheckMap, "the rods");
  // The minimap's marks: capitals of the races, villages and stacks of the
  // races and of none, crystals by resource.
  const SPictureSize mark{1, 1, 16, 16};
  for (char race : {'H', 'D', 'E', 'U', 'N'})
  {
    // N stands for no race here and has no capital. The four races ask for three marks each and N
    // for two, fourteen in all.
    if (race != 'N')
      Need("palmap.dbi", std::string("GPL") + race + "0018", mark, "the minimap's capitals");
    Need("palmap.dbi", std::string("GPL") + race + "0028", mark, "the minimap's villages");
    Need("palmap.dbi", std::string("GPL") + race + "0038", mark, "the minimap's stacks");
  }
  for (const char* crystal : {"GPLN0058", "GPLN0068", "GPLN0078", "GPLN0088", "GPLN0098"})
    Need("palmap.dbi", crystal, mark, "the minimap's crystals");
  // The tile the map view shows beyond the map's edge.
  Need(kPictureCheckIso, "BTILE000", kPictureCheckCell, "the map display's border");
  // The editor's grid over every cell.
  Need(kPictureCheckIso, "GSYN0308", kPictureCheckCell, "the editor's grid");
  for (const SPattern& pattern : Patterns())
    for (const std::string& name : pattern.Names())
      Need(pattern.file, name, pattern.size, pattern.who);
  // The fixed lists already carry file, size and source, so they are appended directly, without
  // the check for empty names that Need makes.
  for (const SNeededPicture& picture : FixedBattlePictures())
    m_needed.push_back(picture);
  for (const SNeededPicture& picture : FixedSymbols())
    m_needed.push_back(picture);
  for (const SNeededPicture& picture : FixedIcons())
    m_needed.push_back(picture);
  for (const SNeededPicture& picture : FixedMenuPictures())
    m_needed.push_back(picture);
}

// The root must be set before the Need methods run, because they build their paths from it.
// Clearing the list lets one object be loaded again for another tree. The first table or script
// that fails ends the loading with its reason in error; the list then holds only what was gathered
// up to that point, so Run is of use only after a true result.
bool PictureCheck::Load(const std::string& root, std::string& error)
{
  m_root = root;
  m_needed.clear();
  using namespace picturenames;
  const SPictureSize icon = SPictureSize::Exactly(kIconSide, kIconSide);
  const SPictureSize scene = SPictureSize::Exactly(kSceneWidth, kSceneHeight);
  if (!NeedTableNames("ICAPITAL.dbf", {"IMGID"}, kPictureCheckIso, kPictureCheckMap, error) ||
      !NeedTableNames("ITOWN.dbf", {"IMGID"}, kPictureCheckIso, kPictureCheckMap, error) ||
      !NeedTableNames("IFRACTOW.dbf", {"OWNER", "S_CAPITAL", "S_VILLAGE"}, kPictureCheckIso, kPictureCheckMap,
                      error) ||
      !NeedTableNames("IBag.dbf", {"IMG_ID"}, kPictureCheckIso, kPictureCheckMap, error) ||
      !NeedTableNames("ISITE.dbf", {"IMGID"}, kPictureCheckIso, kPictureCheckMap, error) ||
      !NeedTableNames("IRUIN.dbf", {"IMGID1", "IMGID2"}, kPictureCheckIso, kPictureCheckMap, error) ||
      !NeedTableNames("ispell.dbf", {"ICON"}, "icons.dbi", icon, error) ||
      !NeedTableNames("IBUILD.dbf", {"ICON"}, "icons.dbi", icon, error) ||
      !NeedTableNames("ILib.dbf", {"IMGID"}, "kelmora.dbi", scene, error) ||
      !NeedTableNames("IACTION.dbf", {"IMGID"}, "kelmora.dbi", scene, error) || !NeedStacks(error) ||
      !NeedFaces(error) || !NeedItems(error) || !NeedTiles(error) || !NeedCapitals(error) ||
      !NeedLandmarks(error))
    return false;
  // Every language has its own set of interface pictures.
  for (const char* language : {"", "FR", "DE"})
  {
    const std::string interf = std::string("Interf") + language + ".dbi";
    if (!NeedScriptPictures("Interf.dlg", interf, error) ||
        !NeedScriptPictures("terramaker.dlg", interf, error) ||
        !NeedScriptPictures("Menus.dlg", std::string("Menus") + language + ".dbi", error))
      return false;
  }
  NeedMapNames();
  return true;
}

std::vector<std::string> PictureCheck::Run() const
{
  std::vector<std::string> findings;
  std::map<std::string, SPictureCheckDb> open;
  std::set<std::pair<std::string, std::string>> seen;
  for (const SNeededPicture& picture : m_needed)
  {
    // A picture asked for several times is checked once. The first request decides the size and
    // the source in the finding, so the order of the calls in Load matters where two sources name
    // one picture.
    if (!seen.insert({picture.file, picture.name}).second)
      continue;
    auto found = open.find(picture.file);
    if (found == open.end())
    {
      // The interface databases are known by how their file name begins and lie in "Interf"; the
      // others lie in "Imgs1". "MenusFR.dbi" begins with "Menus" and is therefore looked for in
      // "Interf".
      const bool interface = picture.file.rfind("Interf", 0) == 0 || picture.file.rfind("Menus", 0) == 0;
      const fs::path path = fs::path(m_root) / (interface ? "Interf" : "Imgs1") / picture.file;
      SPictureCheckDb entry;
      entry.db = std::make_unique<ImageDb>(path.string().c_str());
      if (!entry.db->IsOk())
        findings.push_back(picture.file + ": does not open: " + entry.db->GetError().c_str());
      else
      {
        ky_vector<ky_string> names;
        entry.db->GetNames(names);
        for (const ky_string& name : names)
        {
          uint8_t header[ImageHeader::kSize];
          // Only the header is read, which is enough for the size and spares decoding the picture.
          // A name whose header cannot be read gets no entry and is later reported as missing.
          if (entry.db->ReadHeader(header, name.c_str()))
            entry.sizes[PictureCheckName(name.c_str())] = {ImageHeader::GetWidth(header),
                                                           ImageHeader::GetHeight(header)};
        }
      }
      found = open.emplace(picture.file, std::move(entry)).first;
    }
    // The failure to open was reported when the database was first met; without this skip each of
    // its pictures would be listed as missing as well.
    if (!found->second.db->IsOk())
      continue;
    const auto size = found->second.sizes.find(picture.name);
    if (size == found->second.sizes.end())
      findings.push_back(picture.file + ": missing " + picture.name + " (" + picture.source + ")");
    else if (!picture.size.Fits(size->second.first, size->second.second))
      findings.push_back(picture.file + ": " + picture.name + " is " + std::to_string(size->second.first) +
                         "x" + std::to_string(size->second.second) + ", " + picture.source + " needs " +
                         picture.size.Describe());
  }
  return findings;
}

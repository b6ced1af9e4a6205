/*
 * Compares the clips, videos and sounds of an installation tree with the lists and tables that
 * name them, and gathers a sentence for each mismatch. Clips from a list are opened from a
 * container or a folder, compared with the listed frame count and size, and decoded to the end.
 * Names from tables are put in capitals first, then looked up among the listed videos, in a sound
 * bank, among the battle clips or as a file on disk. The checks share only the findings list, and
 * one that cannot read its list, table or container notes that and returns, so the others still
 * run.
 */
#include "Content/Check/MediaCheck.h"

#include "Base/Files/CWdbIndex.h"
#include "Content/Check/CapitalMediaCheck.h"
#include "Content/Check/ChapterClipCheck.h"
#include "Content/Media/ClipList.h"
#include "Content/Media/MapClipList.h"
#include "Content/Tables/DbfRows.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Platform/Os/FileHandles.h"
#include "Platform/Video/CSmackDecoder.h"

#include <cstdlib>
#include <map>
#include <set>

namespace
{
using MediaRow = DbfRow;

// Takes over the handle: it is closed whether or not the read succeeds, so callers must not use or
// close it afterwards. Fewer bytes than asked for count as a failure.
bool ReadHandle(OsFile file, std::size_t size, std::vector<uint8_t>& bytes)
{
  bytes.resize(size);
  const bool read = OsReadFile(file, bytes.data(), size) == size;
  OsCloseFile(file);
  return read;
}

bool ReadMediaFile(const std::string& path, std::vector<uint8_t>& bytes)
{
  const OsFile file = OsOpenFile(path.c_str(), true, OPEN_EXISTING);
  if (file == kInvalidOsFile)
    return false;
  const std::int64_t size = OsFileSize(file);
  return size >= 0 && ReadHandle(file, static_cast<std::size_t>(size), bytes);
}

// The movie's finding against what its list says, or "" when it matches.
std::string MovieFinding(const std::string& where, std::vector<uint8_t> bytes, const SClipSpec* spec)
{
  // The tests run from cheap to costly, and the first that fails gives the only finding for this
  // movie. Frames are decoded only once the count and the size agree with the list.
  CSmackDecoder movie;
  std::string error;
  if (!movie.Open(std::move(bytes), error))
    return where + " does not open: " + error;
  // Without a list line there is nothing to compare with, so a movie that opens is enough and its
  // frames are not decoded.
  if (spec == nullptr)
    return "";
  if (static_cast<int>(movie.FrameCount()) != spec->frames)
    return where + " has " + std::to_string(movie.FrameCount()) + " frames, its list says " +
           std::to_string(spec->frames);
  if (static_cast<int>(movie.Width()) != spec->width || static_cast<int>(movie.Height()) != spec->height)
    return where + " is " + std::to_string(movie.Width()) + " x " + std::to_string(movie.Height()) +
           ", its list says " + std::to_string(spec->width) + " x " + std::to_string(spec->height);
  // Each call decodes the next frame in sequence, so f serves only to name the frame that failed,
  // counted from 0.
  for (uint32_t f = 0; f < movie.FrameCount(); ++f)
    if (!movie.DecodeNext())
      return where + " frame " + std::to_string(f) + ": " + movie.Error();
  return "";
}

// Lets callers pass on the result of MovieFinding unchecked, since "" stands for a match and must
// not become an entry.
void Note(std::vector<std::string>& findings, const std::string& finding)
{
  if (!finding.empty())
    findings.push_back(finding);
}

// A video of a folder, as "<folder>/<NAME>.smk", checked against its list line
// when one is given.
void CheckFolderVideo(const std::string& folder, const std::string& label, const std::string& name,
                      const SClipSpec* spec, std::vector<std::string>& findings)
{
  std::vector<uint8_t> bytes;
  // A file that exists but cannot be read in full is reported as missing too.
  if (!ReadMediaFile(folder + "/" + name + ".smk", bytes))
    findings.push_back(label + "/" + name + ".smk is missing");
  else
    Note(findings, MovieFinding(label + "/" + name + ".smk", std::move(bytes), spec));
}

// On false the reason is already among the findings, so callers just stop and add nothing.
bool ReadList(const std::string& path, std::vector<SClipSpec>& clips, std::vector<std::string>& findings)
{
  std::string error;
  if (ReadClipList(path, clips, error))
    return true;
  findings.push_back(error);
  return false;
}

// Every clip opens from the container "<folder>/<name>" as "<NAME>.SMK"
// with the frames and size its list line says.
void CheckClipRecords(const SMediaCheck& check, const std::string& folder, const std::string& name,
                      const std::vector<SClipSpec>& clips, std::vector<std::string>& findings)
{
  // One open container serves the whole list. If it does not open, a single finding stands for all
  // its clips instead of one for each.
  const CNamedRecordIndex container((check.root + "/" + folder + "/" + name).c_str());
  if (!container.IsOpen())
  {
    findings.push_back(folder + "/" + name + " does not open");
    return;
  }
  for (const SClipSpec& clip : clips)
  {
    const std::string record = clip.name + ".SMK";
    uint32_t size = 0;
    const OsFile file = container.OpenRecord(record.c_str(), &size);
    std::vector<uint8_t> bytes;
    // ReadHandle closes the handle of each record, so none stays open from one clip to the next. A
    // record that is absent and one that is cut short give the same finding.
    if (file == kInvalidOsFile || !ReadHandle(file, size, bytes))
      findings.push_back(name + " lacks " + record);
    else
      Note(findings, MovieFinding(name + " " + record, std::move(bytes), &clip));
  }
}

// Every clip of a list is a record "<NAME>.SMK" of its container, as its
// list says.
void CheckContainerClips(const SMediaCheck& check, const std::string& list, const std::string& folder,
                         const std::string& name, std::vector<std::string>& findings)
{
  std::vector<SClipSpec> clips;
  if (ReadList(check.clips + "/" + list, clips, findings))
    CheckClipRecords(check, folder, name, clips, findings);
}

// The map's and the spells' clips that the image tables and the map
// animations name.
void CheckMapClips(const SMediaCheck& check, std::vector<std::string>& findings)
{
  SMapClipLists lists;
  std::string error;
  // The clips come from the installation's own tables, so when these cannot be listed neither
  // container is looked at.
  if (!ListMapClips(check.root, lists, error))
  {
    findings.push_back(error);
    return;
  }
  CheckClipRecords(check, "Imgs2", "iso.ff", lists.iso, findings);
  CheckClipRecords(check, "Imgs2", "spells.ff", lists.spells, findings);
}

// The videos of a list, by name, for the tables' names to be looked up in.
std::map<std::string, SClipSpec> CheckListedVideos(const SMediaCheck& check, const std::string& list,
                                                   const std::string& folder,
                                                   std::vector<std::string>& findings)
{
  std::vector<SClipSpec> clips;
  std::map<std::string, SClipSpec> byName;
  // An unreadable list leaves the map empty. CheckTableVideos then finds no name listed and tests
  // each video by opening it alone.
  if (!ReadList(check.clips + "/" + list, clips, findings))
    return byName;
  for (const SClipSpec& clip : clips)
  {
    CheckFolderVideo(check.root + "/" + folder, folder, clip.name, &clip, findings);
    // The keys keep the list's spelling while tables are looked up in capitals, so a listed name
    // in small letters would not be found. Of two lines with one name, the first is kept.
    byName.emplace(clip.name, clip);
  }
  return byName;
}

// Every video a table names lies in its folder: named there, it was checked
// with its list; otherwise it must at least open.
void CheckTableVideos(const SMediaCheck& check, const std::string& table,
                      const std::vector<std::string>& fields, const std::string& folder,
                      const std::map<std::string, SClipSpec>& listed, std::vector<std::string>& findings)
{
  std::vector<MediaRow> rows;
  std::string error;
  if (!ReadDbfRows(check.root + "/Campaign/" + table, rows, error))
  {
    findings.push_back("Campaign/" + table + ": " + error);
    return;
  }
  for (const MediaRow& row : rows)
    for (const std::string& field : fields)
    {
      const auto value = row.find(field);
      const std::string name = value != row.end() ? MediaName(value->second) : "";
      // A listed video was already checked against its line, and skipping it here keeps a missing
      // file from being reported twice. Empty or absent fields name no video.
      if (!name.empty() && listed.count(name) == 0)
        CheckFolderVideo(check.root + "/" + folder, folder, name, nullptr, findings);
    }
}

// The names in a table's fields, each once.
std::set<std::string> TableNames(const SMediaCheck& check, const std::string& table,
                                 const std::vector<std::string>& fields, std::vector<std::string>& findings)
{
  // The set drops repeats after the names are put in capitals, so "horn" and "HORN" lead to one
  // lookup and at most one finding per table.
  std::set<std::string> names;
  std::vector<MediaRow> rows;
  std::string error;
  if (!ReadDbfRows(check.root + "/Imgdata/" + table, rows, error))
  {
    findings.push_back("Imgdata/" + table + ": " + error);
    return names;
  }
  for (const MediaRow& row : rows)
    for (const std::string& field : fields)
    {
      const auto value = row.find(field);
      if (value != row.end() && !value->second.empty())
        names.insert(MediaName(value->second));
    }
  return names;
}

// A table in Imgdata with those of its fields that hold sound names.
struct SSoundTable
{
  const char* table;
  std::vector<std::string> fields;
};

// Every name the tables' fields give is a sound of the bank.
void CheckBankSounds(const SMediaCheck& check, const std::string& bankPath,
                     const std::vector<SSoundTable>& tables, std::vector<std::string>& findings)
{
  const CWdbIndex bank((check.root + "/" + bankPath).c_str());
  if (!bank.IsOpen())
  {
    findings.push_back(bankPath + " does not open");
    return;
  }
  // An unreadable table adds its own finding and yields no names, so the remaining tables are
  // still compared with the bank.
  for (const SSoundTable& table : tables)
    for (const std::string& name : TableNames(check, table.table, table.fields, findings))
      if (!bank.HasName(name.c_str()))
        findings.push_back(bankPath + " lacks " + name + ", named by " + table.table);
}

// Sounds named by the tables are looked up in two banks, while music tracks are separate files
// that are read whole. None of them is decoded, so only their presence is checked.
void CheckTableSounds(const SMediaCheck& check, std::vector<std::string>& findings)
{
  CheckBankSounds(check, "Sounds2/kelmora.wdb",
                  {{"istack.dbf", {"ACKNO_SND", "ACKMOV_SND", "MOVE_SND", "IDLE_SND", "KILLED_SND"}},
                   {"irace.dbf", {"DEADLDRACK", "DEADLDRMOV", "DEADLDRIDL", "DEADLDRATT"}},
                   {"ispell.dbf", {"SOUND", "SND_EFFECT"}}},
                  findings);
  // The battle screen plays a unit's clip names as its sounds, and its hit.
  CheckBankSounds(check, "Sounds1/battle.wdb", {{"iunit.dbf", {"HIT", "UNITMOVE", "SPELL", "INDIVSPELL"}}},
                  findings);
  for (const std::string& track : TableNames(check, "IMusic.dbf", {"FILENAME"}, findings))
  {
    std::vector<uint8_t> bytes;
    if (!ReadMediaFile(check.root + "/Music/" + track + ".WAV", bytes))
      findings.push_back("Music/" + track + ".WAV, named by IMusic.dbf, is missing");
  }
}

// The clips of a unit image table row as the battle screen names them
// (without ".SMK"), each with the frame its targets react on.
std::vector<std::pair<std::string, int>> BattleClipsOf(const MediaRow& row)
{
  auto field = [&row](const char* name) { return MediaName(DbfField(row, name)); };
  // An empty frame field becomes 0 through atoi, which any clip with at least one frame satisfies.
  auto frame = [&](const char* name) { return std::atoi(field(name).c_str()); };
  std::vector<std::pair<std::string, int>> clips;
  const std::string move = field("UNITMOVE");
  const std::string spell = field("SPELL");
  const std::string indiv = field("INDIVSPELL");
  for (const char side : {'A', 'D'})
  {
    // The last letter of the table's name gives way to the side, so "KNIGHTA" yields "KNIGHTA" and
    // "KNIGHTD". The move clip is expected for both sides.
    if (!move.empty())
      clips.emplace_back(move.substr(0, move.size() - 1) + side, frame("UNITFRAME"));
    // The D clip is expected only when the direction field holds "T". A small "t" works as well,
    // because field() returns capitals.
    if (!spell.empty() && (side == 'A' || field("SPELLDIR") == "T"))
      clips.emplace_back(spell.substr(0, spell.size() - 1) + side, frame("SPELLFRAME"));
    // The last character is the number of parts and the one before it the side: "BOLTA3" yields
    // BOLTA1, BOLTA2 and BOLTA3, and the D names too if INDIVDIR is "T". Names shorter than two
    // characters give no parts, which also keeps the substr below in range. The limit of nine
    // keeps the part number a single digit.
    const int parts = indiv.size() >= 2 ? indiv.back() - '0' : 0;
    if (side == 'A' || field("INDIVDIR") == "T")
      for (int part = 1; part <= parts && part <= 9; ++part)
        clips.emplace_back(indiv.substr(0, indiv.size() - 2) + side + static_cast<char>('0' + part),
                           frame("INDIVFRAME"));
  }
  return clips;
}

// The battle clips of the built list in "battle.ff", and every clip the
// unit image table names listed with more frames than its reaction frame.
void CheckBattleClips(const SMediaCheck& check, std::vector<std::string>& findings)
{
  std::vector<SClipSpec> clips;
  if (check.battle.empty())
    findings.push_back("no battle clip list is given");
  // The empty path is tested again first so that ReadList is not called with it, which would add a
  // second finding.
  if (check.battle.empty() || !ReadList(check.battle, clips, findings))
    return;
  CheckClipRecords(check, "Imgs2", "battle.ff", clips, findings);
  // Frame counts come from the list, not from the movies; CheckClipRecords has already compared
  // the two.
  std::map<std::string, int> frames;
  for (const SClipSpec& clip : clips)
    frames.emplace(clip.name, clip.frames);
  std::vector<MediaRow> rows;
  std::string error;
  if (!ReadDbfRows(check.root + "/Imgdata/iunit.dbf", rows, error))
  {
    findings.push_back("Imgdata/iunit.dbf: " + error);
    return;
  }
  for (const MediaRow& row : rows)
    for (const auto& [name, reaction] : BattleClipsOf(row))
    {
      // Frames count from 0, so a clip of 20 frames can react on frame 19 at the latest, and a
      // reaction on frame 20 is reported.
      const auto listed = frames.find(name);
      if (listed == frames.end())
        findings.push_back("battle.ff lacks " + name + ".SMK, named by iunit.dbf");
      else if (reaction >= listed->second)
        findings.push_back("battle.ff " + name + ".SMK has " + std::to_string(listed->second) +
                           " frames, iunit.dbf reacts on frame " + std::to_string(reaction));
    }
}
}

std::string MediaName(std::string text)
{
  // Only a to z change, whatever the locale; digits, signs and accented bytes stay as they are.
  for (char& c : text)
    c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

SMediaReport CheckMedia(const SMediaCheck& check)
{
  SMediaReport report;
  CheckContainerClips(check, "menus.txt", "Interf", "menus.ff", report.findings);
  CheckContainerClips(check, "capital.txt", "Imgs2", "capital.ff", report.findings);
  CheckCapitalLayerMedia(check.root, report.findings);
  // The two listed sets must be built before the table checks, which use them to tell which videos
  // have been checked already.
  const auto videos = CheckListedVideos(check, "videos.txt", "Video", report.findings);
  const auto briefings = CheckListedVideos(check, "briefings.txt", "Briefing", report.findings);
  CheckTableVideos(check, "CScen.dbf", {"SMK_BRIEF", "SMK_WIN", "SMK_LOSE"}, "Briefing", briefings,
                   report.findings);
  CheckTableVideos(check, "CCamp.dbf", {"CONCLUSION"}, "Video", videos, report.findings);
  CheckChapterClips(check.root, report.findings);
  CheckTableSounds(check, report.findings);
  CheckMapClips(check, report.findings);
  CheckBattleClips(check, report.findings);
  return report;
}

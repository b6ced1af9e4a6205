#pragma once

namespace zvfuzz
{
// Every table of the scenario database (Content/ScenTables), in the order
// the scenario database target takes them from its input (each as a
// little-endian 32-bit length and the file's bytes); the tables that loading
// a scenario's root, information and units reads come first.
inline constexpr const char* kScenarioDbTables[] = {
    "SObjMap.dbf",  "SScen.dbf",    "SInfo.dbf",  "SCount.dbf", "TScen.dbf",   "SUnitL.dbf",  "SUnit.dbf",
    "SUnitM.dbf",   "SBag.dbf",     "SBagL.dbf",  "SBuild.dbf", "SBuildL.dbf", "SCSpell.dbf", "SCWand.dbf",
    "SCrys.dbf",    "SCrysL.dbf",   "SFog.dbf",   "SFogL.dbf",  "SFort.dbf",   "SFortL.dbf",  "SHint.dbf",
    "SHintL.dbf",   "SInventr.dbf", "SItem.dbf",  "SItemL.dbf", "SLmark.dbf",  "SLmarkL.dbf", "SMage.dbf",
    "SMapBlck.dbf", "SMapEl.dbf",   "SMerch.dbf", "SMercs.dbf", "SObj.dbf",    "SPlayer.dbf", "SPlayerL.dbf",
    "SRel.dbf",     "SRoad.dbf",    "SRoadL.dbf", "SRod.dbf",   "SRodL.dbf",   "SRuin.dbf",   "SRuinL.dbf",
    "SRuinV.dbf",   "SSEffec.dbf",  "SSite.dbf",  "SSiteL.dbf", "SSpell.dbf",  "SSpellL.dbf", "SStack.dbf",
    "SStackL.dbf",  "STomb.dbf",    "STombE.dbf", "STombL.dbf", "SUGroup.dbf"};
}

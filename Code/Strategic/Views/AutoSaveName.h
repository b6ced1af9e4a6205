#pragma once

class CKelmoraID;

// The name the end of the local player's turn saves under: a campaign keeps
// its own, so that starting one never overwrites the skirmish's save, nor a
// skirmish the campaign's.
const char* AutoSaveName(const CKelmoraID& campaign);

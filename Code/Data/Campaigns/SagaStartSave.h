#pragma once

// The save a campaign's chapter writes as it starts, in the game's language
// (0 English, 1 French, 2 German; English for any other).
const char* SagaStartSaveName(int language);

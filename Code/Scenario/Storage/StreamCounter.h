#pragma once

class CKelmoraID;
class IKelmoraStreamEnv;

// Writes or reads the environment's counter of (type, id) into *value; false,
// with a reason, when the environment has no counter stream or it fails.
bool StreamCounter(IKelmoraStreamEnv* env, int type, const CKelmoraID& id, int* value);

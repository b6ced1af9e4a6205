#pragma once

class CLogFile;
class IKyNetService;

// The single-play loopback service; the caller owns it. The log is kept for
// the service's life (the loopback writes nothing). Always true.
bool CreateSingleService(IKyNetService** out, CLogFile* log);

/*
 * Holds one borrowed host pointer for the whole process, without locking.
 */
#include "commonSrc/resource/HostInterface.h"

namespace {
HostInterface* currentHost = nullptr;
}

HostInterface* CurrentHost() { return currentHost; }
void SetCurrentHost(HostInterface* host) { currentHost = host; }

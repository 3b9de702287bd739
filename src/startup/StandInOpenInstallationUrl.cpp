/*
 * Ignores its flag, opens nothing and always returns 0.
 */
#include "startup/PublisherCalls.h"

int qcOpenInstallationUrl(int /*flag*/) { return 0; }

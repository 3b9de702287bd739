#include "publisher/qcFiles.h"

std::string qcUseUtf8() { return "utf8::"; }

// Stand-in until the publisher layer lands: the publisher's file helpers.
#pragma once

#include <string>

// The stream-name prefix of UTF-8 text files, "utf8::".
std::string qcUseUtf8();

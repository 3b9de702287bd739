// Reading the text files of the publisher's ini file and text table, from a
// folder or from the pak archive.
#pragma once

#include <string>

#include "platform/Stream.h"

// Every byte left in the stream.
std::string qcReadAllBytes(platform::Stream& stream);
// The decoded text (a byte-order mark selects UTF-8 or UTF-16, else one
// byte per character) of a file opened with ccLoadFile (a missing file is
// fatal: "Error loading file " + path), or of the archive's item of that
// name (a missing one is fatal: "Could not read file '" + name + "'").
std::string qcLoadTextFile(const std::string& path, int fromArchive);
// The same for a file written as UTF-8: without a byte-order mark its bytes
// are read as UTF-8.
std::string qcLoadUtf8TextFile(const std::string& path, int fromArchive);

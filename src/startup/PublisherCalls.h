// Stand-in until the publisher layer lands: the three publisher functions
// start-up and shutdown call, each in a file of its own so that the
// publisher's own definitions take their place one by one.
#pragma once

#include <memory>
#include <string>

#include "platform/Image.h"

class TImageBank;

// The publisher's logo splash (here: the logo shown once, no jingle).
int QuorvaneSplash(int soundFlag, int backgroundFlag);
// Files an already loaded picture into the bank (images when none) under the
// upper-cased name.
int AddToImageBank(platform::ImagePtr image, const std::string& name, int midHandle,
                   std::shared_ptr<TImageBank> bank);
// The welcome page after the first run (here: none, no address is set).
int qcOpenInstallationUrl(int flag);

/*
 * Builds the publisher's addresses from global settings, percent-encoding each query value. It
 * opens them through the replaceable qcBrowserOpen hook once qcIsWebAddress accepts them. In full
 * screen the graphics are closed before the browser starts. qcOpenURL then ends the program
 * through qcShutdownFunction and ccEndProgram, while qcOpenInstallationUrl returns to its caller.
 */
#include "publisher/qcWeb.h"

#include <cctype>
#include <cstdio>

#include "core/TGame.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "util/ccErrors.h"

std::string QuorvaneWebHost;
std::string QuorvaneProductCode;
std::string QuorvaneLinkSource;
std::string QuorvaneLinkTarget;

std::function<bool(const std::string&)> qcBrowserOpen = platform::openUrl;
std::function<void()> qcShutdownFunction;

namespace {

// A query value travels as data, never as part of the address's syntax.
std::string queryValue(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // Only unreserved characters pass as they are. A space becomes "%20" and "&" becomes "%26", so
    // a value cannot add parameters.
    if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  // Only the text's characters are folded to lower case, so prefix must already be lower case.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool fullScreen() { return Game && Game->FullScreen != 0; }

}  // namespace

int qcIsWebAddress(const std::string& address) {
  size_t scheme = 0;
  if (startsWithNoCase(address, "http://")) {
    scheme = 7;
  } else if (startsWithNoCase(address, "https://")) {
    scheme = 8;
  } else {
    return 0;
  }
  if (address.size() <= scheme) return 0;
  // Scans the whole address, so a tab or line break anywhere rejects it.
  for (unsigned char c : address)
    if (c < 0x20 || c == 0x7F) return 0;
  return 1;
}

std::string qcInstallationUrl() {
  if (QuorvaneWebHost.empty()) return "";
  return QuorvaneWebHost + "getstarted.php?id=" + queryValue(QuorvaneProductCode);
}

std::string qcQuorvaneWebsiteUrl() {
  if (QuorvaneWebHost.empty()) return "";
  return QuorvaneWebHost + "redirect.php?f=" + queryValue(QuorvaneLinkSource) +
         "&t=" + queryValue(QuorvaneLinkTarget);
}

int qcOpenURL(const std::string& address) {
  if (qcIsWebAddress(address) == 0) return 0;
  const bool wasFullScreen = fullScreen();
  // The browser cannot be seen over the game's full-screen window.
  if (wasFullScreen) platform::closeGraphics();
  if (qcBrowserOpen) qcBrowserOpen(address);
  if (wasFullScreen) {
    // With no shutdown hook set, ccEndProgram still ends the program with ExitStatus.
    if (qcShutdownFunction) qcShutdownFunction();
    ccEndProgram(ExitStatus);
  }
  return 0;
}

int qcOpenQuorvaneWebsite() { return qcOpenURL(qcQuorvaneWebsiteUrl()); }

int qcOpenInstallationUrl(int flag) {
  if (flag == 0) return 0;
  const std::string address = qcInstallationUrl();
  if (qcIsWebAddress(address) == 0) return 0;
  if (fullScreen()) platform::closeGraphics();
  if (qcBrowserOpen) qcBrowserOpen(address);
  return 0;
}

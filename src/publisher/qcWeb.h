// The publisher's web links: opening an address in the system browser, the
// publisher's home page and the welcome page shown after the first run.
// The addresses are settings with empty defaults: while the web host is
// empty nothing is ever opened.
#pragma once

#include <functional>
#include <string>

// The publisher's web host, such as "https://example.org/" (with its slash).
extern std::string QuorvaneWebHost;
// The product's code, the "id" of the welcome page.
extern std::string QuorvaneProductCode;
// The home-page link's source ("f") and target ("t") codes.
extern std::string QuorvaneLinkSource;
extern std::string QuorvaneLinkTarget;

// Hands an address to the browser; platform::openUrl (xdg-open with the
// address as one argument, http and https only). Tests replace it.
extern std::function<bool(const std::string&)> qcBrowserOpen;
// Ends the program the game's way (its Shutdown), after a browser opened
// over the full screen; the program's wiring installs it. Unset: the program
// ends at once with ExitStatus.
extern std::function<void()> qcShutdownFunction;

// 1 for an http or https address with something after the scheme and no
// control characters; only such addresses are ever opened.
int qcIsWebAddress(const std::string& address);
// Host + "getstarted.php?id=" + code, or "" while no host is set.
std::string qcInstallationUrl();
// Host + "redirect.php?f=" + source + "&t=" + target, or "" while no host.
std::string qcQuorvaneWebsiteUrl();

// Opens the address. In full screen the graphics are closed first and the
// program then ends through Shutdown; in a window the game goes on. An
// address that is not a web address is ignored. Answers 0.
int qcOpenURL(const std::string& address);
int qcOpenQuorvaneWebsite();
// With a flag other than 0 (the first run), the welcome page; in full
// screen the graphics are closed first. Answers 0.
int qcOpenInstallationUrl(int flag);

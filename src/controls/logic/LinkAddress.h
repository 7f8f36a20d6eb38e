#pragma once
// Which texts a hyperlink may hand to the default browser: web and mail addresses only
// (http, https, mailto, in any case), never a file, a program or another scheme.
// Standard library only.

#include <string>

bool IsOpenableLink(const std::string& address);

// libcurl is opened by name the first time the game makes a web request, not linked: linked, it
// and the two dozen libraries it pulls in (TLS, Kerberos, LDAP, SSH...) are loaded and relocated
// at every start, before the first frame, and most runs never make a request.
#pragma once

#include <string>

namespace hh::internal {

// The soname of the libcurl the game was built against.
inline constexpr const char* kCurlLibrary = "libcurl.so.4";

// Why `soname` cannot serve a request (it does not open, or lacks a function a request calls);
// empty when it can. Opens and closes the library: the game's own copy stays open once used.
std::string CurlLibraryProblem(const char* soname);

}  // namespace hh::internal

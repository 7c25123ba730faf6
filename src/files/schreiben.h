// Writing bytes to a file descriptor: the one loop that every writer of the program uses, the
// safe save of a puzzle file and the tool's output alike.
#pragma once

#include <string_view>

namespace zahlino {

// Writes all of Inhalt, going on after a short write or an interruption. False with errno set
// on a write error (EIO when the system wrote nothing and said no error).
bool AllesSchreiben(int fd, std::string_view Inhalt);

}  // namespace zahlino

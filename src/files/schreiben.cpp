/*
 * Hands write(2) the unwritten rest until none is left; empty input succeeds without a call.
 */
#include "files/schreiben.h"

#include <cerrno>

#include <unistd.h>

namespace zahlino {

bool AllesSchreiben(int fd, std::string_view Inhalt) {
    while (!Inhalt.empty()) {
        const ssize_t n = ::write(fd, Inhalt.data(), Inhalt.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A zero return sets no errno, and retrying it could loop forever.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        Inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace zahlino

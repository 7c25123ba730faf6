// An open file descriptor that is closed when it goes out of scope, for the file readers and
// the safe writer.
#pragma once

#include <unistd.h>

namespace zahlino {

struct Deskriptor {
    int fd = -1;
    Deskriptor() = default;
    explicit Deskriptor(int f) : fd(f) {}
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Gives the descriptor up without closing it.
    int Freigeben() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

}  // namespace zahlino

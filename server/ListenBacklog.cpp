/*
 * Finds the process's own listening sockets through /proc/self/fd and calls listen again on those
 * bound to the given port, which replaces their backlog on Linux.
 */
#include "ListenBacklog.h"

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>

namespace sfserver {

void RaiseListenBacklog(int port) {
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return;
    while (dirent* entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        int listening = 0;
        socklen_t size = sizeof listening;
        // Files, pipes and connected sockets drop out here, so listen below never touches a
        // descriptor that was not already listening.
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        const int boundPort = address.ss_family == AF_INET6
                                  ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                                  : ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        if (boundPort == port) listen(fd, SOMAXCONN);
    }
    closedir(fds);
}

}  // namespace sfserver

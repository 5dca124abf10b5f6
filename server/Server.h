#pragma once
// One running backend: the store, the boards, the operations and the HTTP listener. The
// executable runs one until SIGTERM; the game runs one inside itself on a loopback port.
#include <memory>
#include <string>

#include "ServerOptions.h"

namespace sfserver {

class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the store, rebuilds the boards, binds and starts serving. Throws when it cannot.
    void Start();
    // Stops taking connections, lets the requests being answered finish, then closes the store.
    void Stop();

    int Port() const;
    std::string Address() const;  // "ADDR:PORT"
    std::string BaseUrl() const;  // "http://ADDR:PORT" (https with TLS)

private:
    struct Running;
    ServerOptions options_;
    std::unique_ptr<Running> running_;
};

}  // namespace sfserver

#pragma once
// The HTTP library listens with a backlog of 5, which drops connections when a thousand
// clients connect at once. This raises it on the listening socket of `port` after the bind.
namespace sfserver {

void RaiseListenBacklog(int port);

}  // namespace sfserver

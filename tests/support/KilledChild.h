#pragma once
// A writer killed by SIGKILL at a moment of the test's choosing: `body` runs in a forked child,
// which then waits to be killed with everything it opened still open. True when the child got
// through `body` and died of the signal.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace sftest {

inline bool RunUntilKilled(const std::function<void()>& body) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(ready[0]);
        body();
        const char done = 'w';
        if (write(ready[1], &done, 1) != 1) _exit(2);
        for (;;) pause();  // killed here
    }
    close(ready[1]);
    char signal = 0;
    const bool reached = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return reached && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace sftest

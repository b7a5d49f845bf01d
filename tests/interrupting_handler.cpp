// Loaded into a program with LD_PRELOAD, as a library of its own may be: it
// catches SIGUSR1 without SA_RESTART, so that each one interrupts the read or
// the write that the program is waiting in.
#include <csignal>

namespace {

void caught(int /*signal*/) {}

[[gnu::constructor]] void catch_sigusr1()
{
    struct sigaction action = {};
    action.sa_handler = caught;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
}

} // namespace
